<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>blank</source>
        <translation>null</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>double %1</source>
        <translation>%1er-Pasch</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Face-down domino %1</source>
        <translation>Verdeckter Stein %1</translation>
    </message>
    <message>
        <source>Computer&apos;s domino %1</source>
        <translation>Stein %1 des Computers</translation>
    </message>
    <message>
        <source>Computer&apos;s domino %1: %2</source>
        <translation>Stein %1 des Computers: %2</translation>
    </message>
    <message>
        <source>Bone yard, %1 left</source>
        <translation>Talon, %1 übrig</translation>
    </message>
    <message>
        <source>Computer&apos;s match score %1</source>
        <translation>Rundenpunkte des Computers: %1</translation>
    </message>
    <message>
        <source>Your match score %1</source>
        <translation>Deine Rundenpunkte: %1</translation>
    </message>
    <message>
        <source>Computer&apos;s total score %1</source>
        <translation>Gesamtpunkte des Computers: %1</translation>
    </message>
    <message>
        <source>Your total score %1</source>
        <translation>Deine Gesamtpunkte: %1</translation>
    </message>
    <message>
        <source>Fits</source>
        <translation>Passt</translation>
    </message>
    <message>
        <source>Hint: play this one</source>
        <translation>Hinweis: Spiel diesen Stein</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>lands at column %1, row %2</source>
        <translation>landet in Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>%1 to win the game</source>
        <translation>%1 Chance, das Spiel zu gewinnen</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, lying</source>
        <translation>%1, waagerecht</translation>
    </message>
    <message>
        <source>%1, upright</source>
        <translation>%1, senkrecht</translation>
    </message>
    <message>
        <source>%1, open on one end</source>
        <translation>%1, an einem Ende offen</translation>
    </message>
    <message>
        <source>%1, open on both ends</source>
        <translation>%1, an beiden Enden offen</translation>
    </message>
    <message>
        <source>%1, open on %2 ends</source>
        <translation>%1, an %2 Enden offen</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Spalte %1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1, the last tile laid.</source>
        <translation>%1, der zuletzt gelegte Stein.</translation>
    </message>
    <message>
        <source>%1. Last tile laid: column %2, row %3.</source>
        <translation>%1. Zuletzt gelegter Stein: Spalte %2, Zeile %3.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message numerus="yes">
        <source>%1 Left</source>
        <translation>
            <numerusform>%1 übrig</numerusform>
            <numerusform>%1 übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1  Left</source>
        <translation>
            <numerusform> %1  übrig</numerusform>
            <numerusform> %1  übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  Left</source>
        <translation>
            <numerusform>%1  übrig</numerusform>
            <numerusform>%1  übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>Select 5 Dominoes by Clicking the Mouse on a Domino</source>
        <translation>Wähle 5 Steine: Klicke mit der Maus auf einen Stein</translation>
    </message>
    <message>
        <source>Select 7 Dominoes by Clicking the Mouse on a Domino</source>
        <translation>Wähle 7 Steine: Klicke mit der Maus auf einen Stein</translation>
    </message>
    <message>
        <source>Select 9 Dominoes by Clicking the Mouse on a Domino</source>
        <translation>Wähle 9 Steine: Klicke mit der Maus auf einen Stein</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Schade!</translation>
    </message>
    <message>
        <source>Highest Double Goes First</source>
        <translation>Der höchste Pasch beginnt</translation>
    </message>
    <message>
        <source>Player Starts the Game</source>
        <translation>Du beginnst</translation>
    </message>
    <message>
        <source>Illegal Move</source>
        <translation>Ungültiger Zug</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Domino Can&apos;t Be Played</source>
        <translation>Stein passt nicht</translation>
    </message>
    <message>
        <source>Draw Pile Is Empty</source>
        <translation>Der Talon ist leer</translation>
    </message>
    <message>
        <source>Can&apos;t Play</source>
        <translation>Kein Zug möglich</translation>
    </message>
    <message>
        <source>Match Is Over</source>
        <translation>Die Runde ist vorbei</translation>
    </message>
    <message>
        <source>Can&apos;t Play, Match Is Over</source>
        <translation>Kein Zug möglich, die Runde ist vorbei</translation>
    </message>
    <message>
        <source>Game Is Over</source>
        <translation>Das Spiel ist vorbei</translation>
    </message>
    <message>
        <source>About Dominoes</source>
        <translation>Über Domino</translation>
    </message>
    <message>
        <source>Dedication</source>
        <translation>Widmung</translation>
    </message>
    <message>
        <source>There were no double dominoes selected, draw again!</source>
        <translation>Niemand hat einen Pasch gezogen, zieh noch einmal!</translation>
    </message>
    <message>
        <source>You drew the highest double, Computer played, it&apos;s your turn.</source>
        <translation>Du hast den höchsten Pasch gezogen, der Computer hat gespielt, jetzt bist du dran.</translation>
    </message>
    <message>
        <source>The Computer drew the highest double, now it&apos;s your turn.</source>
        <translation>Der Computer hat den höchsten Pasch gezogen, jetzt bist du dran.</translation>
    </message>
    <message>
        <source>Select the domino you want to play by clicking once on the domino.</source>
        <translation>Wähle den Stein, den du spielen willst, indem du einmal darauf klickst.</translation>
    </message>
    <message>
        <source>Try another location!</source>
        <translation>Versuch es an einer anderen Stelle!</translation>
    </message>
    <message>
        <source>Click on the area first, then the domino.</source>
        <translation>Klicke zuerst auf das Feld, dann auf den Stein.</translation>
    </message>
    <message>
        <source>Select a domino that can be played or go to the Draw Pile.</source>
        <translation>Wähle einen Stein, der passt, oder zieh vom Talon.</translation>
    </message>
    <message>
        <source>All dominoes have been drawn!</source>
        <translation>Alle Steine sind gezogen!</translation>
    </message>
    <message>
        <source>Computer Drew Last Domino!</source>
        <translation>Der Computer hat den letzten Stein gezogen!</translation>
    </message>
    <message>
        <source>Computer Must Pass!</source>
        <translation>Der Computer muss passen!</translation>
    </message>
    <message>
        <source>       You Win!</source>
        <translation>       Du gewinnst!</translation>
    </message>
    <message>
        <source> Computer Wins!</source>
        <translation> Der Computer gewinnt!</translation>
    </message>
    <message>
        <source>The player with the least points wins the difference of the opponent&apos;s points!</source>
        <translation>Wer weniger Punkte hat, gewinnt den Unterschied zu den Punkten des Gegners!</translation>
    </message>
    <message numerus="yes">
        <source>Computer has %1 points.</source>
        <translation>
            <numerusform>Der Computer hat %1 Punkt.</numerusform>
            <numerusform>Der Computer hat %1 Punkte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %1 points.</source>
        <translation>
            <numerusform>Du hast %1 Punkt.</numerusform>
            <numerusform>Du hast %1 Punkte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a Tie, you both have %1 points.</source>
        <translation>
            <numerusform>Unentschieden, ihr habt beide %1 Punkt.</numerusform>
            <numerusform>Unentschieden, ihr habt beide %1 Punkte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dominoes: one player against the computer with a double-six set, in three versions of the game. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Domino: ein Spieler gegen den Computer, mit einem Satz von 0-0 bis 6-6, in drei Spielvarianten. Freie Software unter der GNU General Public License, Version 3 oder später.</translation>
    </message>
    <message>
        <source>For everyone who ever shuffled a set of dominoes on a kitchen table.</source>
        <translation>Für alle, die je Dominosteine auf dem Küchentisch gemischt haben.</translation>
    </message>
    <message>
        <source>You drew the highest double, the others played, it&apos;s your turn.</source>
        <translation>Du hast den höchsten Pasch gezogen, die anderen haben gespielt, jetzt bist du dran.</translation>
    </message>
    <message>
        <source>Right drew the highest double, now it&apos;s your turn.</source>
        <translation>Der Spieler rechts hat den höchsten Pasch gezogen, jetzt bist du dran.</translation>
    </message>
    <message>
        <source>Across drew the highest double, now it&apos;s your turn.</source>
        <translation>Der Spieler gegenüber hat den höchsten Pasch gezogen, jetzt bist du dran.</translation>
    </message>
    <message>
        <source>Left drew the highest double, now it&apos;s your turn.</source>
        <translation>Der Spieler links hat den höchsten Pasch gezogen, jetzt bist du dran.</translation>
    </message>
    <message>
        <source>Right Drew Last Domino!</source>
        <translation>Der Spieler rechts hat den letzten Stein gezogen!</translation>
    </message>
    <message>
        <source>Across Drew Last Domino!</source>
        <translation>Der Spieler gegenüber hat den letzten Stein gezogen!</translation>
    </message>
    <message>
        <source>Left Drew Last Domino!</source>
        <translation>Der Spieler links hat den letzten Stein gezogen!</translation>
    </message>
    <message>
        <source>Right Must Pass!</source>
        <translation>Der Spieler rechts muss passen!</translation>
    </message>
    <message>
        <source>Across Must Pass!</source>
        <translation>Der Spieler gegenüber muss passen!</translation>
    </message>
    <message>
        <source>Left Must Pass!</source>
        <translation>Der Spieler links muss passen!</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Du gewinnst!</translation>
    </message>
    <message>
        <source>Right wins!</source>
        <translation>Der Spieler rechts gewinnt!</translation>
    </message>
    <message>
        <source>Across wins!</source>
        <translation>Der Spieler gegenüber gewinnt!</translation>
    </message>
    <message>
        <source>Left wins!</source>
        <translation>Der Spieler links gewinnt!</translation>
    </message>
    <message>
        <source>Your team wins!</source>
        <translation>Dein Team gewinnt!</translation>
    </message>
    <message>
        <source>The other team wins!</source>
        <translation>Das andere Team gewinnt!</translation>
    </message>
    <message numerus="yes">
        <source>Right has %1 points.</source>
        <translation>
            <numerusform>Der Spieler rechts hat %1 Punkt.</numerusform>
            <numerusform>Der Spieler rechts hat %1 Punkte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Across has %1 points.</source>
        <translation>
            <numerusform>Der Spieler gegenüber hat %1 Punkt.</numerusform>
            <numerusform>Der Spieler gegenüber hat %1 Punkte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left has %1 points.</source>
        <translation>
            <numerusform>Der Spieler links hat %1 Punkt.</numerusform>
            <numerusform>Der Spieler links hat %1 Punkte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your team has %1 points.</source>
        <translation>
            <numerusform>Dein Team hat %1 Punkt.</numerusform>
            <numerusform>Dein Team hat %1 Punkte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The other team has %1 points.</source>
        <translation>
            <numerusform>Das andere Team hat %1 Punkt.</numerusform>
            <numerusform>Das andere Team hat %1 Punkte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a Tie at %1 points.</source>
        <translation>
            <numerusform>Unentschieden bei %1 Punkt.</numerusform>
            <numerusform>Unentschieden bei %1 Punkten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FairnessWords</name>
    <message>
        <source>Deal %1</source>
        <translation>Verteilung %1</translation>
    </message>
    <message>
        <source>Deal fingerprint %1</source>
        <translation>Fingerabdruck der Verteilung %1</translation>
    </message>
    <message>
        <source>Deal fingerprint %1, shown before the first pick; Game, Deal Fingerprint... reveals the deal it committed to.</source>
        <translation>Fingerabdruck der Verteilung %1, gezeigt vor dem ersten Ziehen; Spiel, Fingerabdruck der Verteilung... deckt die Verteilung auf, auf die er sich festlegte.</translation>
    </message>
    <message>
        <source>The fingerprint is a SHA-256 hash of the deal: a secret of its own and the order of all 28 tiles as they lie face down. It is shown before your first pick. Once the match has ended, the deal is revealed here, and anyone can hash it again and compare. The same fingerprint proves that the deal was fixed before you picked and that nothing rearranged it afterwards. It does not prove that the computer never looks at your hand: that is shown by the program&apos;s fairness tests and its open code.</source>
        <translation>Der Fingerabdruck ist ein SHA-256-Hash der Verteilung: ein eigenes Geheimnis und die Reihenfolge aller 28 Steine, wie sie verdeckt liegen. Er wird vor deinem ersten Ziehen gezeigt. Wenn die Runde vorbei ist, wird die Verteilung hier aufgedeckt, und jeder kann den Hash neu berechnen und vergleichen. Derselbe Fingerabdruck beweist, dass die Verteilung feststand, bevor du gezogen hast, und dass nichts sie danach umgestellt hat. Er beweist nicht, dass der Computer nie in deine Hand schaut: Das zeigen die Fairness-Tests des Programms und sein offener Code.</translation>
    </message>
    <message>
        <source>This deal was dealt by an earlier version, which kept no fingerprint. The next deal has one.</source>
        <translation>Diese Verteilung stammt von einer früheren Version, die keinen Fingerabdruck behielt. Die nächste Verteilung hat einen.</translation>
    </message>
    <message>
        <source>No match has ended yet. Once one ends, its deal is revealed here, so that you can check it against the fingerprint shown before you picked.</source>
        <translation>Noch ist keine Runde vorbei. Sobald eine endet, wird ihre Verteilung hier aufgedeckt, damit du sie mit dem Fingerabdruck vergleichen kannst, der vor deinem Ziehen gezeigt wurde.</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>OptionWords</name>
    <message numerus="yes">
        <source>%1 · %2 · %n dominoes</source>
        <translation>
            <numerusform>%1 · %2 · %n Stein</numerusform>
            <numerusform>%1 · %2 · %n Steine</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from now on; the game&apos;s scores carry on.</source>
        <translation>Ab jetzt %1; die Punkte des Spiels bleiben.</translation>
    </message>
    <message>
        <source>%1 from now on.</source>
        <translation>Ab jetzt %1.</translation>
    </message>
    <message>
        <source>The computer plays as %1 from its next turn.</source>
        <translation>Der Computer spielt ab seinem nächsten Zug als %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes a hand, from this pick on.</source>
        <translation>
            <numerusform>%n Stein je Hand, ab diesem Ziehen.</numerusform>
            <numerusform>%n Steine je Hand, ab diesem Ziehen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes a hand from the next deal.</source>
        <translation>
            <numerusform>%n Stein je Hand ab dem nächsten Geben.</numerusform>
            <numerusform>%n Steine je Hand ab dem nächsten Geben.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, adaptive</source>
        <translation>%1, adaptiv</translation>
    </message>
    <message>
        <source>Two matches won in a row: the computer moves up to %1.</source>
        <translation>Zwei Runden in Folge gewonnen: Der Computer steigt auf zu %1.</translation>
    </message>
    <message>
        <source>Two matches lost in a row: the computer moves down to %1.</source>
        <translation>Zwei Runden in Folge verloren: Der Computer steigt ab zu %1.</translation>
    </message>
    <message>
        <source>Adaptive Skill: the computer moves a step up after you win two matches in a row, and a step down after you lose two.</source>
        <translation>Adaptive Spielstärke: Der Computer steigt eine Stufe auf, wenn du zwei Runden in Folge gewinnst, und eine Stufe ab, wenn du zwei verlierst.</translation>
    </message>
    <message>
        <source>Adaptive Skill is off: the computer stays at %1.</source>
        <translation>Adaptive Spielstärke aus: Der Computer bleibt bei %1.</translation>
    </message>
</context>
<context>
    <name>PlaceWords</name>
    <message>
        <source>to the right of %1</source>
        <translation>rechts neben %1</translation>
    </message>
    <message>
        <source>to the left of %1</source>
        <translation>links neben %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>über %1</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>unter %1</translation>
    </message>
</context>
<context>
    <name>SeatWords</name>
    <message>
        <source>You</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>Du</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Across</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>Gegenüber</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>Links</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the subject of a sentence</comment>
        <translation>Du</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the subject of a sentence</comment>
        <translation>Der Spieler rechts</translation>
    </message>
    <message>
        <source>Across</source>
        <comment>the subject of a sentence</comment>
        <translation>Der Spieler gegenüber</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>the subject of a sentence</comment>
        <translation>Der Spieler links</translation>
    </message>
    <message>
        <source>your partner</source>
        <translation>dein Partner</translation>
    </message>
    <message>
        <source>other team</source>
        <translation>anderes Team</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Dein Team</translation>
    </message>
    <message>
        <source>Other team</source>
        <translation>Anderes Team</translation>
    </message>
    <message>
        <source>The other team</source>
        <translation>Das andere Team</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Three players</source>
        <translation>Drei Spieler</translation>
    </message>
    <message>
        <source>Four players</source>
        <translation>Vier Spieler</translation>
    </message>
    <message>
        <source>Partners</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>%1, as at the table now.</source>
        <translation>%1, wie jetzt am Tisch.</translation>
    </message>
    <message>
        <source>%1 from the next new game; this game goes on as it is.</source>
        <translation>%1 ab dem nächsten neuen Spiel; dieses Spiel geht weiter wie bisher.</translation>
    </message>
    <message>
        <source>no dominoes</source>
        <translation>keine Steine</translation>
    </message>
    <message>
        <source>1 domino</source>
        <translation>1 Stein</translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes</source>
        <translation>
            <numerusform>%n Stein</numerusform>
            <numerusform>%n Steine</numerusform>
        </translation>
    </message>
    <message>
        <source>passed</source>
        <translation>hat gepasst</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>ist dran</translation>
    </message>
    <message>
        <source>your turn</source>
        <translation>du bist dran</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 drew a domino, laid %2 and scores %3.</source>
        <translation>%1 hat einen Stein gezogen, %2 gelegt und bekommt %3 Punkte.</translation>
    </message>
    <message>
        <source>%1 drew a domino and laid %2.</source>
        <translation>%1 hat einen Stein gezogen und %2 gelegt.</translation>
    </message>
    <message>
        <source>%1 drew a domino and passed.</source>
        <translation>%1 hat einen Stein gezogen und gepasst.</translation>
    </message>
    <message>
        <source>%1 drew a domino.</source>
        <translation>%1 hat einen Stein gezogen.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes, laid %3 and scores %4.</source>
        <translation>%1 hat %2 Steine gezogen, %3 gelegt und bekommt %4 Punkte.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes and laid %3.</source>
        <translation>%1 hat %2 Steine gezogen und %3 gelegt.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes and passed.</source>
        <translation>%1 hat %2 Steine gezogen und gepasst.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes.</source>
        <translation>%1 hat %2 Steine gezogen.</translation>
    </message>
    <message>
        <source>%1 laid %2 and scores %3.</source>
        <translation>%1 hat %2 gelegt und bekommt %3 Punkte.</translation>
    </message>
    <message>
        <source>%1 laid %2.</source>
        <translation>%1 hat %2 gelegt.</translation>
    </message>
    <message>
        <source>%1 passed.</source>
        <translation>%1 hat gepasst.</translation>
    </message>
    <message>
        <source>%1 held %2 (1 pip).</source>
        <translation>%1 hatte %2 (1 Auge).</translation>
    </message>
    <message numerus="yes">
        <source>%1 held %2 (%n pips).</source>
        <translation>
            <numerusform>%1 hatte %2 (%n Auge).</numerusform>
            <numerusform>%1 hatte %2 (%n Augen).</numerusform>
        </translation>
    </message>
    <message>
        <source>You won the match and score %1.</source>
        <translation>Du hast die Runde gewonnen und bekommst %1 Punkte.</translation>
    </message>
    <message>
        <source>%1 won the match and scores %2.</source>
        <translation>%1 hat die Runde gewonnen und bekommt %2 Punkte.</translation>
    </message>
    <message>
        <source>You score %1.</source>
        <translation>Du bekommst %1 Punkte.</translation>
    </message>
    <message>
        <source>%1 scores %2.</source>
        <translation>%1 bekommt %2 Punkte.</translation>
    </message>
    <message>
        <source>You won the game with %1 points.</source>
        <translation>Du hast das Spiel mit %1 Punkten gewonnen.</translation>
    </message>
    <message>
        <source>%1 won the game with %2 points.</source>
        <translation>%1 hat das Spiel mit %2 Punkten gewonnen.</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Scores: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>%1, match %2, total %3</source>
        <translation>%1, Runde %2, gesamt %3</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Won %</source>
        <translation>Gewonnen %</translation>
    </message>
    <message>
        <source>Best margin</source>
        <translation>Größter Vorsprung</translation>
    </message>
    <message>
        <source>Average margin</source>
        <translation>Mittlerer Vorsprung</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Längste Siegesserie</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Gewonnene Runden</translation>
    </message>
    <message>
        <source>With hints</source>
        <translation>Mit Hinweisen</translation>
    </message>
    <message>
        <source>With undo</source>
        <translation>Mit Rückgängig</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Set every count back to zero?</source>
        <translation>Alle Zähler auf null zurücksetzen?</translation>
    </message>
    <message>
        <source>Master&apos;s plays %</source>
        <translation>Züge wie der Meister %</translation>
    </message>
    <message>
        <source>Master&apos;s plays %, last 20</source>
        <translation>Züge wie der Meister %, letzte 20</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 (%n matches)</source>
        <translation>
            <numerusform>%1 %2 (%n Runde)</numerusform>
            <numerusform>%1 %2 (%n Runden)</numerusform>
        </translation>
    </message>
    <message>
        <source>Your rating: %1.</source>
        <translation>Deine Wertung: %1.</translation>
    </message>
    <message>
        <source>Adept</source>
        <translation>Adept</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>Veteran</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Champion</translation>
    </message>
</context>
<context>
    <name>StatusNarrator</name>
    <message>
        <source>Computer drew a domino, laid %1 and scores %2.</source>
        <translation>Der Computer hat einen Stein gezogen, %1 gelegt und bekommt %2 Punkte.</translation>
    </message>
    <message>
        <source>Computer drew a domino and laid %1.</source>
        <translation>Der Computer hat einen Stein gezogen und %1 gelegt.</translation>
    </message>
    <message>
        <source>Computer drew a domino and passed.</source>
        <translation>Der Computer hat einen Stein gezogen und gepasst.</translation>
    </message>
    <message>
        <source>Computer drew a domino.</source>
        <translation>Der Computer hat einen Stein gezogen.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes, laid %2 and scores %3.</source>
        <translation>Der Computer hat %1 Steine gezogen, %2 gelegt und bekommt %3 Punkte.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes and laid %2.</source>
        <translation>Der Computer hat %1 Steine gezogen und %2 gelegt.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes and passed.</source>
        <translation>Der Computer hat %1 Steine gezogen und gepasst.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes.</source>
        <translation>Der Computer hat %1 Steine gezogen.</translation>
    </message>
    <message>
        <source>Computer laid %1 and scores %2.</source>
        <translation>Der Computer hat %1 gelegt und bekommt %2 Punkte.</translation>
    </message>
    <message>
        <source>Computer laid %1.</source>
        <translation>Der Computer hat %1 gelegt.</translation>
    </message>
    <message>
        <source>Computer passed.</source>
        <translation>Der Computer hat gepasst.</translation>
    </message>
    <message>
        <source>You won the game, %1 to %2.</source>
        <translation>Du hast das Spiel gewonnen, %1 zu %2.</translation>
    </message>
    <message>
        <source>Computer won the game, %1 to %2.</source>
        <translation>Der Computer hat das Spiel gewonnen, %1 zu %2.</translation>
    </message>
    <message>
        <source>The game is a tie at %1 points.</source>
        <translation>Das Spiel endet unentschieden mit je %1 Punkten.</translation>
    </message>
    <message>
        <source>You won the match and score %1.</source>
        <translation>Du hast die Runde gewonnen und bekommst %1 Punkte.</translation>
    </message>
    <message>
        <source>Computer won the match and scores %1.</source>
        <translation>Der Computer hat die Runde gewonnen und bekommt %1 Punkte.</translation>
    </message>
    <message>
        <source>The match is blocked and nobody scores.</source>
        <translation>Die Runde ist blockiert, niemand bekommt Punkte.</translation>
    </message>
    <message>
        <source>Pick your dominoes face down.</source>
        <translation>Wähle deine Steine verdeckt aus.</translation>
    </message>
    <message>
        <source>Your turn: choose a domino to open the match.</source>
        <translation>Du bist dran: Wähle einen Stein, um die Runde zu eröffnen.</translation>
    </message>
    <message>
        <source>Choose a domino of your hand for this end.</source>
        <translation>Wähle einen Stein aus deiner Hand für dieses Ende.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Du bist dran.</translation>
    </message>
    <message>
        <source>Move taken back.</source>
        <translation>Zug zurückgenommen.</translation>
    </message>
    <message>
        <source>You drew %1.</source>
        <translation>Du hast %1 gezogen.</translation>
    </message>
    <message>
        <source>You laid %1 at column %2, row %3.</source>
        <translation>Du hast %1 in Spalte %2, Zeile %3 gelegt.</translation>
    </message>
    <message>
        <source>You took %1.</source>
        <translation>Du hast %1 genommen.</translation>
    </message>
    <message numerus="yes">
        <source>Computer held %1 (%n pips).</source>
        <translation>
            <numerusform>Der Computer hatte noch %1 (%n Auge).</numerusform>
            <numerusform>Der Computer hatte noch %1 (%n Augen).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You held %1 (%n pips).</source>
        <translation>
            <numerusform>Du hattest noch %1 (%n Auge).</numerusform>
            <numerusform>Du hattest noch %1 (%n Augen).</numerusform>
        </translation>
    </message>
    <message>
        <source>Computer held %1 (1 pip).</source>
        <translation>Der Computer hatte noch %1 (1 Auge).</translation>
    </message>
    <message>
        <source>You held %1 (1 pip).</source>
        <translation>Du hattest noch %1 (1 Auge).</translation>
    </message>
    <message>
        <source>The bone yard is empty.</source>
        <translation>Der Talon ist leer.</translation>
    </message>
    <message>
        <source>1 domino left in the bone yard.</source>
        <translation>Noch 1 Stein im Talon.</translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes left in the bone yard.</source>
        <translation>
            <numerusform>Noch %n Stein im Talon.</numerusform>
            <numerusform>Noch %n Steine im Talon.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move made again.</source>
        <translation>Zug wiederholt.</translation>
    </message>
    <message>
        <source>You passed.</source>
        <translation>Du hast gepasst.</translation>
    </message>
    <message>
        <source>You score %1.</source>
        <translation>Du bekommst %1 Punkte.</translation>
    </message>
    <message>
        <source>Computer scores %1.</source>
        <translation>Der Computer bekommt %1 Punkte.</translation>
    </message>
    <message>
        <source>You laid %1.</source>
        <translation>Du hast %1 gelegt.</translation>
    </message>
    <message>
        <source>You opened with %1 and score %2.</source>
        <translation>Du hast mit %1 eröffnet und bekommst %2 Punkte.</translation>
    </message>
    <message>
        <source>You opened with %1.</source>
        <translation>Du hast mit %1 eröffnet.</translation>
    </message>
    <message>
        <source>You laid %1 at column %2, row %3 and score %4.</source>
        <translation>Du hast %1 in Spalte %2, Zeile %3 gelegt und bekommst %4 Punkte.</translation>
    </message>
    <message>
        <source>You laid %1 and score %2.</source>
        <translation>Du hast %1 gelegt und bekommst %2 Punkte.</translation>
    </message>
</context>
<context>
    <name>Versions</name>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Big &amp;Six</source>
        <translation>Big &amp;Six</translation>
    </message>
    <message>
        <source>Big Six</source>
        <translation>Big Six</translation>
    </message>
    <message>
        <source>End &amp;to End</source>
        <translation>&amp;Ende an Ende</translation>
    </message>
    <message>
        <source>End to End</source>
        <translation>Ende an Ende</translation>
    </message>
</context>
<context>
    <name>dominoes::ClickController</name>
    <message>
        <source>Hint: pick any face-down domino; they are all alike from above.</source>
        <translation>Hinweis: Nimm irgendeinen verdeckten Stein; von oben sehen alle gleich aus.</translation>
    </message>
    <message>
        <source>Hint: open the match with %1.</source>
        <translation>Hinweis: Eröffne die Runde mit %1.</translation>
    </message>
    <message>
        <source>Hint: no domino of yours fits; draw from the bone yard.</source>
        <translation>Hinweis: Keiner deiner Steine passt; zieh vom Talon.</translation>
    </message>
    <message>
        <source>Hint: no domino of yours fits; pass.</source>
        <translation>Hinweis: Keiner deiner Steine passt; du musst passen.</translation>
    </message>
    <message>
        <source>Your hand holds no domino at place %1.</source>
        <translation>An Stelle %1 deiner Hand liegt kein Stein.</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game (best); it scores %4.</source>
        <translation>Hinweis: Lege %1 an %2 an, %3 Chance, das Spiel zu gewinnen (bester Zug); das bringt %4 Punkte.</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game; it scores %4.</source>
        <translation>Hinweis: Lege %1 an %2 an, %3 Chance, das Spiel zu gewinnen; das bringt %4 Punkte.</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game (best).</source>
        <translation>Hinweis: Lege %1 an %2 an, %3 Chance, das Spiel zu gewinnen (bester Zug).</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game.</source>
        <translation>Hinweis: Lege %1 an %2 an, %3 Chance, das Spiel zu gewinnen.</translation>
    </message>
</context>
<context>
    <name>dominoes::FingerprintWindow</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopieren: %1</translation>
    </message>
    <message>
        <source>Deal Fingerprint</source>
        <translation>Fingerabdruck der Verteilung</translation>
    </message>
    <message>
        <source>The deal in play</source>
        <translation>Die Verteilung im Spiel</translation>
    </message>
    <message>
        <source>Its fingerprint, fixed before the first pick:</source>
        <translation>Ihr Fingerabdruck, festgelegt vor dem ersten Ziehen:</translation>
    </message>
    <message>
        <source>Fingerprint of the deal in play</source>
        <translation>Fingerabdruck der Verteilung im Spiel</translation>
    </message>
    <message>
        <source>The last match that ended</source>
        <translation>Die zuletzt beendete Runde</translation>
    </message>
    <message>
        <source>The fingerprint shown before its first pick:</source>
        <translation>Der Fingerabdruck, gezeigt vor ihrem ersten Ziehen:</translation>
    </message>
    <message>
        <source>Fingerprint of the last match</source>
        <translation>Fingerabdruck der letzten Runde</translation>
    </message>
    <message>
        <source>What it committed to: the deal&apos;s secret, a colon, then its 28 tiles in the order they lay face down:</source>
        <translation>Worauf er sich festlegte: das Geheimnis der Verteilung, ein Doppelpunkt, dann ihre 28 Steine in der Reihenfolge, in der sie verdeckt lagen:</translation>
    </message>
    <message>
        <source>The deal of the last match</source>
        <translation>Die Verteilung der letzten Runde</translation>
    </message>
    <message>
        <source>Check it in a terminal with this program, or with sha256sum:</source>
        <translation>Prüfe sie in einem Terminal mit diesem Programm oder mit sha256sum:</translation>
    </message>
    <message>
        <source>Command that checks the deal</source>
        <translation>Befehl, der die Verteilung prüft</translation>
    </message>
    <message>
        <source>Command that hashes the deal</source>
        <translation>Befehl, der den Hash der Verteilung berechnet</translation>
    </message>
</context>
<context>
    <name>dominoes::HelpWindow</name>
    <message>
        <source>Dominoes Help</source>
        <translation>Hilfe zu Domino</translation>
    </message>
</context>
<context>
    <name>dominoes::InterstitialWindow</name>
    <message>
        <source>Dominoes</source>
        <translation>Domino</translation>
    </message>
    <message>
        <source>Mixing Dominoes . . .</source>
        <translation>Steine werden gemischt . . .</translation>
    </message>
</context>
<context>
    <name>dominoes::PlayersMenu</name>
    <message>
        <source>Pla&amp;yers</source>
        <translation>Sp&amp;ieler</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Zwei</translation>
    </message>
    <message>
        <source>T&amp;hree</source>
        <translation>&amp;Drei</translation>
    </message>
    <message>
        <source>&amp;Four</source>
        <translation>&amp;Vier</translation>
    </message>
    <message>
        <source>&amp;Partners</source>
        <translation>&amp;Teams</translation>
    </message>
</context>
<context>
    <name>dominoes::ReviewWindow</name>
    <message>
        <source>Review Match</source>
        <translation>Runde analysieren</translation>
    </message>
    <message>
        <source>The Master weighs each of your plays from what you could see then: your hand, the board and the draws and passes, never the computer&apos;s hand.</source>
        <translation>Der Meister bewertet jeden deiner Züge nach dem, was du damals sehen konntest: deine Hand, das Spielfeld, das Ziehen und Passen, nie die Hand des Computers.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Plays weighed</source>
        <translation>Bewertete Züge</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Erster</translation>
    </message>
    <message>
        <source>The first move (Home)</source>
        <translation>Der erste Zug (Pos1)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>The move before (Left)</source>
        <translation>Der Zug davor (Pfeil links)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>The move after (Right)</source>
        <translation>Der Zug danach (Pfeil rechts)</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Letzter</translation>
    </message>
    <message>
        <source>The last move (End)</source>
        <translation>Der letzte Zug (Ende)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>no tiles</source>
        <translation>keine Steine</translation>
    </message>
    <message>
        <source>The computer&apos;s hand: %1</source>
        <translation>Hand des Computers: %1</translation>
    </message>
    <message>
        <source>Your hand: %1</source>
        <translation>Deine Hand: %1</translation>
    </message>
    <message numerus="yes">
        <source>Bone yard: %n left</source>
        <translation>
            <numerusform>Talon: %n übrig</numerusform>
            <numerusform>Talon: %n übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>You open with the %1.</source>
        <translation>Du eröffnest mit %1.</translation>
    </message>
    <message>
        <source>The computer opens with the %1.</source>
        <translation>Der Computer eröffnet mit %1.</translation>
    </message>
    <message numerus="yes">
        <source>Count points: %n.</source>
        <translation>
            <numerusform>Zählpunkte: %n.</numerusform>
            <numerusform>Zählpunkte: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>You draw from the bone yard.</source>
        <translation>Du ziehst vom Talon.</translation>
    </message>
    <message numerus="yes">
        <source>The computer draws from the bone yard: %n drawn.</source>
        <translation>
            <numerusform>Der Computer zieht vom Talon: %n Stein gezogen.</numerusform>
            <numerusform>Der Computer zieht vom Talon: %n Steine gezogen.</numerusform>
        </translation>
    </message>
    <message>
        <source>You pass.</source>
        <translation>Du passt.</translation>
    </message>
    <message>
        <source>The computer passes.</source>
        <translation>Der Computer passt.</translation>
    </message>
    <message>
        <source>The match ends blocked, with equal pips: nobody scores.</source>
        <translation>Die Runde endet blockiert mit gleich vielen Augen: niemand bekommt Punkte.</translation>
    </message>
    <message numerus="yes">
        <source>The match ends: you win it and score %n.</source>
        <translation>
            <numerusform>Die Runde ist vorbei: Du gewinnst sie und bekommst %n Punkt.</numerusform>
            <numerusform>Die Runde ist vorbei: Du gewinnst sie und bekommst %n Punkte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The match ends: the computer wins it and scores %n.</source>
        <translation>
            <numerusform>Die Runde ist vorbei: Der Computer gewinnt sie und bekommt %n Punkt.</numerusform>
            <numerusform>Die Runde ist vorbei: Der Computer gewinnt sie und bekommt %n Punkte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Zug %1 von %2: %3</translation>
    </message>
    <message>
        <source>The Master is weighing this play...</source>
        <translation>Der Meister bewertet diesen Zug...</translation>
    </message>
    <message>
        <source>The Master has no opinion of this play.</source>
        <translation>Der Meister hat zu diesem Zug keine Meinung.</translation>
    </message>
    <message>
        <source>Your chance to win the game: %1 with the best play, %2 with this one.</source>
        <translation>Deine Chance, das Spiel zu gewinnen: %1 mit dem besten Zug, %2 mit diesem.</translation>
    </message>
    <message>
        <source>The Master would play the same.</source>
        <translation>Der Meister würde genauso spielen.</translation>
    </message>
    <message numerus="yes">
        <source>A blunder: it cost %n points of chance.</source>
        <translation>
            <numerusform>Ein grober Fehler: Er hat %n Prozentpunkt Chance gekostet.</numerusform>
            <numerusform>Ein grober Fehler: Er hat %n Prozentpunkte Chance gekostet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A mistake: it cost %n points of chance.</source>
        <translation>
            <numerusform>Ein Fehler: Er hat %n Prozentpunkt Chance gekostet.</numerusform>
            <numerusform>Ein Fehler: Er hat %n Prozentpunkte Chance gekostet.</numerusform>
        </translation>
    </message>
    <message>
        <source>You made no play for the Master to weigh in this match.</source>
        <translation>In dieser Runde hast du keinen Zug gemacht, den der Meister bewerten könnte.</translation>
    </message>
    <message numerus="yes">
        <source>Plays weighed by the Master: %1 of %n.</source>
        <translation>
            <numerusform>Vom Meister bewertete Züge: %1 von %n.</numerusform>
            <numerusform>Vom Meister bewertete Züge: %1 von %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your plays that were the Master&apos;s choice: %1 of %n (%2).</source>
        <translation>
            <numerusform>Deine Züge, die der Meister genauso gewählt hätte: %1 von %n (%2).</numerusform>
            <numerusform>Deine Züge, die der Meister genauso gewählt hätte: %1 von %n (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chance lost in all, in points: %n.</source>
        <translation>
            <numerusform>Verlorene Chance insgesamt: %n Prozentpunkt.</numerusform>
            <numerusform>Verlorene Chance insgesamt: %n Prozentpunkte.</numerusform>
        </translation>
    </message>
    <message>
        <source>(blunder)</source>
        <translation>(grober Fehler)</translation>
    </message>
    <message>
        <source>(mistake)</source>
        <translation>(Fehler)</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>the %1 at column %2, row %3</source>
        <translation>%1 in Spalte %2, Zeile %3</translation>
    </message>
    <message>
        <source>the %1 %2 (column %3, row %4)</source>
        <translation>%1 %2 (Spalte %3, Zeile %4)</translation>
    </message>
    <message>
        <source>You play %1.</source>
        <translation>Du legst %1.</translation>
    </message>
    <message>
        <source>The computer plays %1.</source>
        <translation>Der Computer legt %1.</translation>
    </message>
    <message>
        <source>The Master would play %1.</source>
        <translation>Der Meister würde %1 legen.</translation>
    </message>
    <message>
        <source>%1&apos;s hand: %2</source>
        <translation>Hand von %1: %2</translation>
    </message>
    <message>
        <source>%1 opens with the %2.</source>
        <translation>%1 eröffnet mit %2.</translation>
    </message>
    <message>
        <source>%1 plays %2.</source>
        <translation>%1 legt %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 draws from the bone yard: %n drawn.</source>
        <translation>
            <numerusform>%1 zieht vom Talon: %n Stein gezogen.</numerusform>
            <numerusform>%1 zieht vom Talon: %n Steine gezogen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <translation>%1 passt.</translation>
    </message>
</context>
<context>
    <name>dominoes::SessionKeeper</name>
    <message>
        <source>The saved game could not be restored, so a new game has been dealt.</source>
        <translation>Das gespeicherte Spiel konnte nicht wiederhergestellt werden, deshalb wurde ein neues Spiel ausgeteilt.</translation>
    </message>
    <message>
        <source>The saved statistics could not be read, so they start again from zero.</source>
        <translation>Die gespeicherte Statistik konnte nicht gelesen werden, deshalb beginnt sie wieder bei null.</translation>
    </message>
    <message>
        <source>Dominoes</source>
        <translation>Domino</translation>
    </message>
    <message>
        <source>The saved game cannot be read (%1), so it is left as it is, a new game has been dealt, and this game will not be kept.</source>
        <translation>Das gespeicherte Spiel kann nicht gelesen werden (%1), daher bleibt es unverändert, ein neues Spiel wurde ausgeteilt, und dieses Spiel wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>The saved statistics cannot be read (%1), so they are left as they are and nothing is counted while the program runs.</source>
        <translation>Die gespeicherte Statistik kann nicht gelesen werden (%1), daher bleibt sie unverändert, und solange das Programm läuft, wird nichts gezählt.</translation>
    </message>
    <message>
        <source>The saved options cannot be read (%1), so they are left as they are and the usual options are in force.</source>
        <translation>Die gespeicherten Einstellungen können nicht gelesen werden (%1), daher bleiben sie unverändert, und die üblichen Einstellungen gelten.</translation>
    </message>
    <message>
        <source>Another copy of Dominoes is running, so the game, the statistics and the options of this copy will not be kept.</source>
        <translation>Eine andere Kopie von Domino läuft bereits, daher werden Spiel, Statistik und Optionen dieser Kopie nicht gespeichert.</translation>
    </message>
    <message>
        <source>The lock of the kept files cannot be taken (%1), so the game, the statistics and the options of this copy will not be kept.</source>
        <translation>Die Sperre der gespeicherten Dateien kann nicht gesetzt werden (%1), daher werden Spiel, Statistik und Optionen dieser Kopie nicht gespeichert.</translation>
    </message>
    <message>
        <source>No home folder is known, so the game, the statistics and the options of this copy will not be kept.</source>
        <translation>Es ist kein Benutzerordner bekannt, daher werden Spiel, Statistik und Optionen dieser Kopie nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game cannot be kept right now (%1); play goes on.</source>
        <translation>Das Spiel kann gerade nicht gespeichert werden (%1); es wird weitergespielt.</translation>
    </message>
    <message>
        <source>The statistics cannot be kept right now (%1); play goes on.</source>
        <translation>Die Statistik kann gerade nicht gespeichert werden (%1); es wird weitergespielt.</translation>
    </message>
    <message>
        <source>The options cannot be kept right now (%1); play goes on.</source>
        <translation>Die Einstellungen können gerade nicht gespeichert werden (%1); es wird weitergespielt.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the system refused</source>
        <translation>das System hat es verweigert</translation>
    </message>
</context>
<context>
    <name>dominoes::SoundMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Sound &amp;Volume</source>
        <translation>&amp;Lautstärke</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>&amp;Leise</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>L&amp;aut</translation>
    </message>
</context>
<context>
    <name>dominoes::SplashWindow</name>
    <message>
        <source>Dominoes</source>
        <translation>Domino</translation>
    </message>
    <message>
        <source>Match the pips to win</source>
        <translation>Leg passende Augen an und gewinne</translation>
    </message>
</context>
<context>
    <name>dominoes::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Zurücksetzen...</translation>
    </message>
    <message>
        <source>A game counts when it ends, under the version and skill in force then. Games left with New are not counted. A tie is played but neither won nor lost, and ends a winning streak. Master&apos;s plays: the share of your plays, where you had a choice, that were the play the Master would have made from your seat; in all games, and in the last 20.</source>
        <translation>Ein Spiel wird gezählt, wenn es endet, unter der Variante und Spielstärke, die dann eingestellt sind. Spiele, die du mit „Neu“ verlässt, werden nicht gezählt. Ein Unentschieden zählt als gespielt, aber weder als gewonnen noch als verloren, und beendet eine Siegesserie. Züge wie der Meister: der Anteil deiner Züge, bei denen du die Wahl hattest, die der Meister von deinem Platz aus genauso gespielt hätte; über alle Spiele und über die letzten 20.</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tisch:</translation>
    </message>
    <message>
        <source>Your rating moves after every match of two players against the rating of the skill you played (%1). It starts at %2; a win against a skill rated like you adds %3 points.</source>
        <translation>Deine Wertung ändert sich nach jeder Runde zu zweit gegen die Wertung der Spielstärke, gegen die du gespielt hast (%1). Sie beginnt bei %2; ein Sieg gegen eine Spielstärke mit deiner Wertung bringt %3 Punkte.</translation>
    </message>
</context>
<context>
    <name>dominoes::TableSurface</name>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passen</translation>
    </message>
    <message>
        <source>Bone Yard</source>
        <translation>Talon</translation>
    </message>
    <message>
        <source>Computer&apos;s Dominoes</source>
        <translation>Steine des Computers</translation>
    </message>
    <message>
        <source>Your Dominoes</source>
        <translation>Deine Steine</translation>
    </message>
    <message>
        <source>Match Score</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Computer&apos;s</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>dominoes::TableWindow</name>
    <message>
        <source>Dominoes</source>
        <translation>Domino</translation>
    </message>
    <message>
        <source>Scroll the table across</source>
        <translation>Den Tisch waagerecht verschieben</translation>
    </message>
    <message>
        <source>Scroll the table up and down</source>
        <translation>Den Tisch senkrecht verschieben</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>Draw from the &amp;Bone Yard</source>
        <translation>Vom &amp;Talon ziehen</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Skill Level</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Anfänger</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experte</translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation>&amp;Meister</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Ziehen</translation>
    </message>
    <message>
        <source>&amp;5 Dominoes</source>
        <translation>&amp;5 Steine</translation>
    </message>
    <message>
        <source>&amp;7 Dominoes</source>
        <translation>&amp;7 Steine</translation>
    </message>
    <message>
        <source>&amp;9 Dominoes</source>
        <translation>&amp;9 Steine</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>Züge &amp;animieren</translation>
    </message>
    <message>
        <source>Show &amp;Playable Dominoes</source>
        <translation>Spielbare Steine &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;High Contrast Tiles</source>
        <translation>Steine mit &amp;hohem Kontrast</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>Show &amp;Chances</source>
        <translation>&amp;Chancen zeigen</translation>
    </message>
    <message>
        <source>Re&amp;view Match...</source>
        <translation>Runde &amp;analysieren...</translation>
    </message>
    <message>
        <source>&amp;Fit Layout</source>
        <translation>Spiel &amp;einpassen</translation>
    </message>
    <message>
        <source>Table &amp;Style</source>
        <translation>Tisch&amp;stil</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Felt</source>
        <translation>&amp;Filz</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>Tell &amp;Routine News in the Status Line</source>
        <translation>&amp;Routinemeldungen in der Statuszeile</translation>
    </message>
    <message>
        <source>Deal &amp;Fingerprint...</source>
        <translation>&amp;Fingerabdruck der Verteilung...</translation>
    </message>
    <message>
        <source>&amp;Adept</source>
        <translation>A&amp;dept</translation>
    </message>
    <message>
        <source>&amp;Veteran</source>
        <translation>&amp;Veteran</translation>
    </message>
    <message>
        <source>&amp;Champion</source>
        <translation>&amp;Champion</translation>
    </message>
    <message>
        <source>Adaptive S&amp;kill</source>
        <translation>A&amp;daptive Spielstärke</translation>
    </message>
</context>
</TS>
