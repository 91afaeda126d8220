<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>blank</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>double %1</source>
        <translation>double %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Face-down domino %1</source>
        <translation>Domino face cachée %1</translation>
    </message>
    <message>
        <source>Computer&apos;s domino %1</source>
        <translation>Domino %1 de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Computer&apos;s domino %1: %2</source>
        <translation>Domino %1 de l&apos;ordinateur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Bone yard, %1 left</source>
        <translation>Pioche, il en reste %1</translation>
    </message>
    <message>
        <source>Computer&apos;s match score %1</source>
        <translation>Score de la manche de l&apos;ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your match score %1</source>
        <translation>Votre score de la manche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Computer&apos;s total score %1</source>
        <translation>Score total de l&apos;ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your total score %1</source>
        <translation>Votre score total&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fits</source>
        <translation>Jouable</translation>
    </message>
    <message>
        <source>Hint: play this one</source>
        <translation>Indice&#xa0;: jouez celui-ci</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Aire de jeu</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>lands at column %1, row %2</source>
        <translation>se pose en colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>%1 to win the game</source>
        <translation>%1 de chances de gagner la partie</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, lying</source>
        <translation>%1, couché</translation>
    </message>
    <message>
        <source>%1, upright</source>
        <translation>%1, debout</translation>
    </message>
    <message>
        <source>%1, open on one end</source>
        <translation>%1, ouvert à un bout</translation>
    </message>
    <message>
        <source>%1, open on both ends</source>
        <translation>%1, ouvert aux deux bouts</translation>
    </message>
    <message>
        <source>%1, open on %2 ends</source>
        <translation>%1, ouvert à %2 bouts</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Colonne %1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1, the last tile laid.</source>
        <translation>%1, le dernier domino posé.</translation>
    </message>
    <message>
        <source>%1. Last tile laid: column %2, row %3.</source>
        <translation>%1. Dernier domino posé&#xa0;: colonne %2, ligne %3.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message numerus="yes">
        <source>%1 Left</source>
        <translation>
            <numerusform>%1 restant</numerusform>
            <numerusform>%1 restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1  Left</source>
        <translation>
            <numerusform> %1  restant</numerusform>
            <numerusform> %1  restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  Left</source>
        <translation>
            <numerusform>%1  restant</numerusform>
            <numerusform>%1  restants</numerusform>
        </translation>
    </message>
    <message>
        <source>Select 5 Dominoes by Clicking the Mouse on a Domino</source>
        <translation>Choisissez 5 dominos en cliquant dessus avec la souris</translation>
    </message>
    <message>
        <source>Select 7 Dominoes by Clicking the Mouse on a Domino</source>
        <translation>Choisissez 7 dominos en cliquant dessus avec la souris</translation>
    </message>
    <message>
        <source>Select 9 Dominoes by Clicking the Mouse on a Domino</source>
        <translation>Choisissez 9 dominos en cliquant dessus avec la souris</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Désolé&#xa0;!</translation>
    </message>
    <message>
        <source>Highest Double Goes First</source>
        <translation>Le plus gros double commence</translation>
    </message>
    <message>
        <source>Player Starts the Game</source>
        <translation>À vous de commencer</translation>
    </message>
    <message>
        <source>Illegal Move</source>
        <translation>Coup interdit</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Domino Can&apos;t Be Played</source>
        <translation>Ce domino ne peut pas être posé</translation>
    </message>
    <message>
        <source>Draw Pile Is Empty</source>
        <translation>La pioche est vide</translation>
    </message>
    <message>
        <source>Can&apos;t Play</source>
        <translation>Impossible de jouer</translation>
    </message>
    <message>
        <source>Match Is Over</source>
        <translation>Fin de la manche</translation>
    </message>
    <message>
        <source>Can&apos;t Play, Match Is Over</source>
        <translation>Jeu bloqué, fin de la manche</translation>
    </message>
    <message>
        <source>Game Is Over</source>
        <translation>Fin de la partie</translation>
    </message>
    <message>
        <source>About Dominoes</source>
        <translation>À propos de Dominos</translation>
    </message>
    <message>
        <source>Dedication</source>
        <translation>Dédicace</translation>
    </message>
    <message>
        <source>There were no double dominoes selected, draw again!</source>
        <translation>Aucun double n&apos;a été tiré, tirez à nouveau&#xa0;!</translation>
    </message>
    <message>
        <source>You drew the highest double, Computer played, it&apos;s your turn.</source>
        <translation>Vous avez tiré le plus gros double, l&apos;ordinateur a joué, à vous de jouer.</translation>
    </message>
    <message>
        <source>The Computer drew the highest double, now it&apos;s your turn.</source>
        <translation>L&apos;ordinateur a tiré le plus gros double, à vous de jouer.</translation>
    </message>
    <message>
        <source>Select the domino you want to play by clicking once on the domino.</source>
        <translation>Choisissez le domino que vous voulez jouer en cliquant une fois dessus.</translation>
    </message>
    <message>
        <source>Try another location!</source>
        <translation>Essayez un autre emplacement&#xa0;!</translation>
    </message>
    <message>
        <source>Click on the area first, then the domino.</source>
        <translation>Cliquez d&apos;abord sur une case de la table, puis sur le domino.</translation>
    </message>
    <message>
        <source>Select a domino that can be played or go to the Draw Pile.</source>
        <translation>Choisissez un domino qui peut être posé, ou allez piocher.</translation>
    </message>
    <message>
        <source>All dominoes have been drawn!</source>
        <translation>Tous les dominos ont été piochés&#xa0;!</translation>
    </message>
    <message>
        <source>Computer Drew Last Domino!</source>
        <translation>L&apos;ordinateur a pioché le dernier domino&#xa0;!</translation>
    </message>
    <message>
        <source>Computer Must Pass!</source>
        <translation>L&apos;ordinateur doit passer&#xa0;!</translation>
    </message>
    <message>
        <source>       You Win!</source>
        <translation>       Vous gagnez&#xa0;!</translation>
    </message>
    <message>
        <source> Computer Wins!</source>
        <translation> L&apos;ordinateur gagne&#xa0;!</translation>
    </message>
    <message>
        <source>The player with the least points wins the difference of the opponent&apos;s points!</source>
        <translation>Le joueur qui a le moins de points marque la différence avec les points de l&apos;adversaire&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>Computer has %1 points.</source>
        <translation>
            <numerusform>L&apos;ordinateur a %1 point.</numerusform>
            <numerusform>L&apos;ordinateur a %1 points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %1 points.</source>
        <translation>
            <numerusform>Vous avez %1 point.</numerusform>
            <numerusform>Vous avez %1 points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a Tie, you both have %1 points.</source>
        <translation>
            <numerusform>Égalité, vous avez tous les deux %1 point.</numerusform>
            <numerusform>Égalité, vous avez tous les deux %1 points.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dominoes: one player against the computer with a double-six set, in three versions of the game. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Dominos&#xa0;: un joueur contre l&apos;ordinateur avec un jeu double-six, en trois versions du jeu. Logiciel libre sous licence publique générale GNU, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>For everyone who ever shuffled a set of dominoes on a kitchen table.</source>
        <translation>Pour tous ceux qui ont un jour mélangé des dominos sur une table de cuisine.</translation>
    </message>
    <message>
        <source>You drew the highest double, the others played, it&apos;s your turn.</source>
        <translation>Vous avez tiré le plus gros double, les autres ont joué, à vous de jouer.</translation>
    </message>
    <message>
        <source>Right drew the highest double, now it&apos;s your turn.</source>
        <translation>Le joueur de droite a tiré le plus gros double, à vous de jouer.</translation>
    </message>
    <message>
        <source>Across drew the highest double, now it&apos;s your turn.</source>
        <translation>Le joueur d&apos;en face a tiré le plus gros double, à vous de jouer.</translation>
    </message>
    <message>
        <source>Left drew the highest double, now it&apos;s your turn.</source>
        <translation>Le joueur de gauche a tiré le plus gros double, à vous de jouer.</translation>
    </message>
    <message>
        <source>Right Drew Last Domino!</source>
        <translation>Le joueur de droite a pioché le dernier domino&#xa0;!</translation>
    </message>
    <message>
        <source>Across Drew Last Domino!</source>
        <translation>Le joueur d&apos;en face a pioché le dernier domino&#xa0;!</translation>
    </message>
    <message>
        <source>Left Drew Last Domino!</source>
        <translation>Le joueur de gauche a pioché le dernier domino&#xa0;!</translation>
    </message>
    <message>
        <source>Right Must Pass!</source>
        <translation>Le joueur de droite doit passer&#xa0;!</translation>
    </message>
    <message>
        <source>Across Must Pass!</source>
        <translation>Le joueur d&apos;en face doit passer&#xa0;!</translation>
    </message>
    <message>
        <source>Left Must Pass!</source>
        <translation>Le joueur de gauche doit passer&#xa0;!</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Vous avez gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Right wins!</source>
        <translation>Le joueur de droite gagne&#xa0;!</translation>
    </message>
    <message>
        <source>Across wins!</source>
        <translation>Le joueur d&apos;en face gagne&#xa0;!</translation>
    </message>
    <message>
        <source>Left wins!</source>
        <translation>Le joueur de gauche gagne&#xa0;!</translation>
    </message>
    <message>
        <source>Your team wins!</source>
        <translation>Votre équipe gagne&#xa0;!</translation>
    </message>
    <message>
        <source>The other team wins!</source>
        <translation>L&apos;autre équipe gagne&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>Right has %1 points.</source>
        <translation>
            <numerusform>Le joueur de droite a %1 point.</numerusform>
            <numerusform>Le joueur de droite a %1 points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Across has %1 points.</source>
        <translation>
            <numerusform>Le joueur d&apos;en face a %1 point.</numerusform>
            <numerusform>Le joueur d&apos;en face a %1 points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left has %1 points.</source>
        <translation>
            <numerusform>Le joueur de gauche a %1 point.</numerusform>
            <numerusform>Le joueur de gauche a %1 points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your team has %1 points.</source>
        <translation>
            <numerusform>Votre équipe a %1 point.</numerusform>
            <numerusform>Votre équipe a %1 points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The other team has %1 points.</source>
        <translation>
            <numerusform>L&apos;autre équipe a %1 point.</numerusform>
            <numerusform>L&apos;autre équipe a %1 points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a Tie at %1 points.</source>
        <translation>
            <numerusform>Égalité à %1 point.</numerusform>
            <numerusform>Égalité à %1 points.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FairnessWords</name>
    <message>
        <source>Deal %1</source>
        <translation>Donne %1</translation>
    </message>
    <message>
        <source>Deal fingerprint %1</source>
        <translation>Empreinte de la donne %1</translation>
    </message>
    <message>
        <source>Deal fingerprint %1, shown before the first pick; Game, Deal Fingerprint... reveals the deal it committed to.</source>
        <translation>Empreinte de la donne %1, montrée avant le premier choix&#xa0;; Jeu, Empreinte de la donne... dévoile la donne qu&apos;elle engageait.</translation>
    </message>
    <message>
        <source>The fingerprint is a SHA-256 hash of the deal: a secret of its own and the order of all 28 tiles as they lie face down. It is shown before your first pick. Once the match has ended, the deal is revealed here, and anyone can hash it again and compare. The same fingerprint proves that the deal was fixed before you picked and that nothing rearranged it afterwards. It does not prove that the computer never looks at your hand: that is shown by the program&apos;s fairness tests and its open code.</source>
        <translation>L&apos;empreinte est un hachage SHA-256 de la donne&#xa0;: un secret qui lui est propre et l&apos;ordre des 28 dominos tels qu&apos;ils sont posés face cachée. Elle est montrée avant votre premier choix. Une fois la manche finie, la donne est dévoilée ici, et chacun peut recalculer le hachage et comparer. La même empreinte prouve que la donne était fixée avant votre choix et que rien ne l&apos;a réarrangée ensuite. Elle ne prouve pas que l&apos;ordinateur ne regarde jamais votre main&#xa0;: cela, ce sont les tests d&apos;équité du programme et son code ouvert qui le montrent.</translation>
    </message>
    <message>
        <source>This deal was dealt by an earlier version, which kept no fingerprint. The next deal has one.</source>
        <translation>Cette donne a été faite par une version précédente, qui ne gardait pas d&apos;empreinte. La prochaine donne en aura une.</translation>
    </message>
    <message>
        <source>No match has ended yet. Once one ends, its deal is revealed here, so that you can check it against the fingerprint shown before you picked.</source>
        <translation>Aucune manche n&apos;est encore finie. Dès qu&apos;une manche finit, sa donne est dévoilée ici, pour que vous la vérifiiez avec l&apos;empreinte montrée avant votre choix.</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
</context>
<context>
    <name>OptionWords</name>
    <message numerus="yes">
        <source>%1 · %2 · %n dominoes</source>
        <translation>
            <numerusform>%1 · %2 · %n domino</numerusform>
            <numerusform>%1 · %2 · %n dominos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from now on; the game&apos;s scores carry on.</source>
        <translation>%1 à partir de maintenant ; les scores de la partie sont conservés.</translation>
    </message>
    <message>
        <source>%1 from now on.</source>
        <translation>%1 à partir de maintenant.</translation>
    </message>
    <message>
        <source>The computer plays as %1 from its next turn.</source>
        <translation>L&apos;ordinateur joue en %1 dès son prochain tour.</translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes a hand, from this pick on.</source>
        <translation>
            <numerusform>%n domino par main, dès ce tirage.</numerusform>
            <numerusform>%n dominos par main, dès ce tirage.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes a hand from the next deal.</source>
        <translation>
            <numerusform>%n domino par main dès la prochaine donne.</numerusform>
            <numerusform>%n dominos par main dès la prochaine donne.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, adaptive</source>
        <translation>%1, adaptatif</translation>
    </message>
    <message>
        <source>Two matches won in a row: the computer moves up to %1.</source>
        <translation>Deux manches gagnées de suite&#xa0;: l&apos;ordinateur monte en %1.</translation>
    </message>
    <message>
        <source>Two matches lost in a row: the computer moves down to %1.</source>
        <translation>Deux manches perdues de suite&#xa0;: l&apos;ordinateur descend en %1.</translation>
    </message>
    <message>
        <source>Adaptive Skill: the computer moves a step up after you win two matches in a row, and a step down after you lose two.</source>
        <translation>Niveau adaptatif&#xa0;: l&apos;ordinateur monte d&apos;un cran quand vous gagnez deux manches de suite, et descend d&apos;un cran quand vous en perdez deux.</translation>
    </message>
    <message>
        <source>Adaptive Skill is off: the computer stays at %1.</source>
        <translation>Niveau adaptatif désactivé&#xa0;: l&apos;ordinateur reste en %1.</translation>
    </message>
</context>
<context>
    <name>PlaceWords</name>
    <message>
        <source>to the right of %1</source>
        <translation>à droite de %1</translation>
    </message>
    <message>
        <source>to the left of %1</source>
        <translation>à gauche de %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>au-dessus de %1</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>au-dessous de %1</translation>
    </message>
</context>
<context>
    <name>SeatWords</name>
    <message>
        <source>You</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Across</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>En face</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the subject of a sentence</comment>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the subject of a sentence</comment>
        <translation>Le joueur de droite</translation>
    </message>
    <message>
        <source>Across</source>
        <comment>the subject of a sentence</comment>
        <translation>Le joueur d&apos;en face</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>the subject of a sentence</comment>
        <translation>Le joueur de gauche</translation>
    </message>
    <message>
        <source>your partner</source>
        <translation>votre partenaire</translation>
    </message>
    <message>
        <source>other team</source>
        <translation>autre équipe</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Votre équipe</translation>
    </message>
    <message>
        <source>Other team</source>
        <translation>Autre équipe</translation>
    </message>
    <message>
        <source>The other team</source>
        <translation>L&apos;autre équipe</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>Three players</source>
        <translation>Trois joueurs</translation>
    </message>
    <message>
        <source>Four players</source>
        <translation>Quatre joueurs</translation>
    </message>
    <message>
        <source>Partners</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>%1, as at the table now.</source>
        <translation>%1, comme à la table maintenant.</translation>
    </message>
    <message>
        <source>%1 from the next new game; this game goes on as it is.</source>
        <translation>%1 à partir de la prochaine nouvelle partie&#xa0;; cette partie continue telle quelle.</translation>
    </message>
    <message>
        <source>no dominoes</source>
        <translation>aucun domino</translation>
    </message>
    <message>
        <source>1 domino</source>
        <translation>1 domino</translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes</source>
        <translation>
            <numerusform>%n domino</numerusform>
            <numerusform>%n dominos</numerusform>
        </translation>
    </message>
    <message>
        <source>passed</source>
        <translation>a passé</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>à son tour</translation>
    </message>
    <message>
        <source>your turn</source>
        <translation>à vous</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 drew a domino, laid %2 and scores %3.</source>
        <translation>%1 a pioché un domino, a posé le %2 et marque %3.</translation>
    </message>
    <message>
        <source>%1 drew a domino and laid %2.</source>
        <translation>%1 a pioché un domino et a posé le %2.</translation>
    </message>
    <message>
        <source>%1 drew a domino and passed.</source>
        <translation>%1 a pioché un domino et a passé son tour.</translation>
    </message>
    <message>
        <source>%1 drew a domino.</source>
        <translation>%1 a pioché un domino.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes, laid %3 and scores %4.</source>
        <translation>%1 a pioché %2 dominos, a posé le %3 et marque %4.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes and laid %3.</source>
        <translation>%1 a pioché %2 dominos et a posé le %3.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes and passed.</source>
        <translation>%1 a pioché %2 dominos et a passé son tour.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes.</source>
        <translation>%1 a pioché %2 dominos.</translation>
    </message>
    <message>
        <source>%1 laid %2 and scores %3.</source>
        <translation>%1 a posé le %2 et marque %3.</translation>
    </message>
    <message>
        <source>%1 laid %2.</source>
        <translation>%1 a posé le %2.</translation>
    </message>
    <message>
        <source>%1 passed.</source>
        <translation>%1 a passé son tour.</translation>
    </message>
    <message>
        <source>%1 held %2 (1 pip).</source>
        <translation>%1 gardait %2 (1 point).</translation>
    </message>
    <message numerus="yes">
        <source>%1 held %2 (%n pips).</source>
        <translation>
            <numerusform>%1 gardait %2 (%n point).</numerusform>
            <numerusform>%1 gardait %2 (%n points).</numerusform>
        </translation>
    </message>
    <message>
        <source>You won the match and score %1.</source>
        <translation>Vous avez gagné la manche et marquez %1.</translation>
    </message>
    <message>
        <source>%1 won the match and scores %2.</source>
        <translation>%1 a gagné la manche et marque %2.</translation>
    </message>
    <message>
        <source>You score %1.</source>
        <translation>Vous marquez %1.</translation>
    </message>
    <message>
        <source>%1 scores %2.</source>
        <translation>%1 marque %2.</translation>
    </message>
    <message>
        <source>You won the game with %1 points.</source>
        <translation>Vous avez gagné la partie avec %1 points.</translation>
    </message>
    <message>
        <source>%1 won the game with %2 points.</source>
        <translation>%1 a gagné la partie avec %2 points.</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Scores: %1</source>
        <translation>Scores&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, match %2, total %3</source>
        <translation>%1, manche %2, total %3</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Won %</source>
        <translation>% de victoires</translation>
    </message>
    <message>
        <source>Best margin</source>
        <translation>Meilleur écart</translation>
    </message>
    <message>
        <source>Average margin</source>
        <translation>Écart moyen</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Plus longue série</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Manches gagnées</translation>
    </message>
    <message>
        <source>With hints</source>
        <translation>Avec indices</translation>
    </message>
    <message>
        <source>With undo</source>
        <translation>Avec annulation</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Remise à zéro des statistiques</translation>
    </message>
    <message>
        <source>Set every count back to zero?</source>
        <translation>Remettre tous les compteurs à zéro&#xa0;?</translation>
    </message>
    <message>
        <source>Master&apos;s plays %</source>
        <translation>% de coups du Maître</translation>
    </message>
    <message>
        <source>Master&apos;s plays %, last 20</source>
        <translation>% de coups du Maître, 20 dernières</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 (%n matches)</source>
        <translation>
            <numerusform>%1 %2 (%n manche)</numerusform>
            <numerusform>%1 %2 (%n manches)</numerusform>
        </translation>
    </message>
    <message>
        <source>Your rating: %1.</source>
        <translation>Votre classement&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Adept</source>
        <translation>Adepte</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>Vétéran</translation>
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
        <translation>L&apos;ordinateur a pioché un domino, a posé le %1 et marque %2.</translation>
    </message>
    <message>
        <source>Computer drew a domino and laid %1.</source>
        <translation>L&apos;ordinateur a pioché un domino et a posé le %1.</translation>
    </message>
    <message>
        <source>Computer drew a domino and passed.</source>
        <translation>L&apos;ordinateur a pioché un domino et a passé son tour.</translation>
    </message>
    <message>
        <source>Computer drew a domino.</source>
        <translation>L&apos;ordinateur a pioché un domino.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes, laid %2 and scores %3.</source>
        <translation>L&apos;ordinateur a pioché %1 dominos, a posé le %2 et marque %3.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes and laid %2.</source>
        <translation>L&apos;ordinateur a pioché %1 dominos et a posé le %2.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes and passed.</source>
        <translation>L&apos;ordinateur a pioché %1 dominos et a passé son tour.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes.</source>
        <translation>L&apos;ordinateur a pioché %1 dominos.</translation>
    </message>
    <message>
        <source>Computer laid %1 and scores %2.</source>
        <translation>L&apos;ordinateur a posé le %1 et marque %2.</translation>
    </message>
    <message>
        <source>Computer laid %1.</source>
        <translation>L&apos;ordinateur a posé le %1.</translation>
    </message>
    <message>
        <source>Computer passed.</source>
        <translation>L&apos;ordinateur a passé son tour.</translation>
    </message>
    <message>
        <source>You won the game, %1 to %2.</source>
        <translation>Vous avez gagné la partie, %1 à %2.</translation>
    </message>
    <message>
        <source>Computer won the game, %1 to %2.</source>
        <translation>L&apos;ordinateur a gagné la partie, %1 à %2.</translation>
    </message>
    <message>
        <source>The game is a tie at %1 points.</source>
        <translation>La partie se termine sur une égalité à %1 points.</translation>
    </message>
    <message>
        <source>You won the match and score %1.</source>
        <translation>Vous avez gagné la manche et marquez %1.</translation>
    </message>
    <message>
        <source>Computer won the match and scores %1.</source>
        <translation>L&apos;ordinateur a gagné la manche et marque %1.</translation>
    </message>
    <message>
        <source>The match is blocked and nobody scores.</source>
        <translation>La manche est bloquée et personne ne marque.</translation>
    </message>
    <message>
        <source>Pick your dominoes face down.</source>
        <translation>Tirez vos dominos parmi ceux qui sont face cachée.</translation>
    </message>
    <message>
        <source>Your turn: choose a domino to open the match.</source>
        <translation>À vous&#xa0;: choisissez un domino pour ouvrir la manche.</translation>
    </message>
    <message>
        <source>Choose a domino of your hand for this end.</source>
        <translation>Choisissez un domino de votre main pour ce bout.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>À vous de jouer.</translation>
    </message>
    <message>
        <source>Move taken back.</source>
        <translation>Coup annulé.</translation>
    </message>
    <message>
        <source>You drew %1.</source>
        <translation>Vous avez pioché le %1.</translation>
    </message>
    <message>
        <source>You laid %1 at column %2, row %3.</source>
        <translation>Vous avez posé %1 en colonne %2, ligne %3.</translation>
    </message>
    <message>
        <source>You took %1.</source>
        <translation>Vous avez pris %1.</translation>
    </message>
    <message numerus="yes">
        <source>Computer held %1 (%n pips).</source>
        <translation>
            <numerusform>L&apos;ordinateur avait encore %1 (%n point).</numerusform>
            <numerusform>L&apos;ordinateur avait encore %1 (%n points).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You held %1 (%n pips).</source>
        <translation>
            <numerusform>Vous aviez encore %1 (%n point).</numerusform>
            <numerusform>Vous aviez encore %1 (%n points).</numerusform>
        </translation>
    </message>
    <message>
        <source>Computer held %1 (1 pip).</source>
        <translation>L&apos;ordinateur avait encore %1 (1 point).</translation>
    </message>
    <message>
        <source>You held %1 (1 pip).</source>
        <translation>Vous aviez encore %1 (1 point).</translation>
    </message>
    <message>
        <source>The bone yard is empty.</source>
        <translation>La pioche est vide.</translation>
    </message>
    <message>
        <source>1 domino left in the bone yard.</source>
        <translation>Il reste 1 domino dans la pioche.</translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes left in the bone yard.</source>
        <translation>
            <numerusform>Il reste %n domino dans la pioche.</numerusform>
            <numerusform>Il reste %n dominos dans la pioche.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move made again.</source>
        <translation>Coup rejoué.</translation>
    </message>
    <message>
        <source>You passed.</source>
        <translation>Vous avez passé votre tour.</translation>
    </message>
    <message>
        <source>You score %1.</source>
        <translation>Vous marquez %1.</translation>
    </message>
    <message>
        <source>Computer scores %1.</source>
        <translation>L&apos;ordinateur marque %1.</translation>
    </message>
    <message>
        <source>You laid %1.</source>
        <translation>Vous avez posé %1.</translation>
    </message>
    <message>
        <source>You opened with %1 and score %2.</source>
        <translation>Vous avez ouvert avec le %1 et marquez %2.</translation>
    </message>
    <message>
        <source>You opened with %1.</source>
        <translation>Vous avez ouvert avec le %1.</translation>
    </message>
    <message>
        <source>You laid %1 at column %2, row %3 and score %4.</source>
        <translation>Vous avez posé %1 en colonne %2, ligne %3 et marquez %4.</translation>
    </message>
    <message>
        <source>You laid %1 and score %2.</source>
        <translation>Vous avez posé %1 et marquez %2.</translation>
    </message>
</context>
<context>
    <name>Versions</name>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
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
        <translation>&amp;Bout à bout</translation>
    </message>
    <message>
        <source>End to End</source>
        <translation>Bout à bout</translation>
    </message>
</context>
<context>
    <name>dominoes::ClickController</name>
    <message>
        <source>Hint: pick any face-down domino; they are all alike from above.</source>
        <translation>Indice&#xa0;: prenez n&apos;importe quel domino face cachée&#xa0;; vus de dessus, ils se ressemblent tous.</translation>
    </message>
    <message>
        <source>Hint: open the match with %1.</source>
        <translation>Indice&#xa0;: ouvrez la manche avec le %1.</translation>
    </message>
    <message>
        <source>Hint: no domino of yours fits; draw from the bone yard.</source>
        <translation>Indice&#xa0;: aucun de vos dominos ne peut être posé&#xa0;; piochez.</translation>
    </message>
    <message>
        <source>Hint: no domino of yours fits; pass.</source>
        <translation>Indice&#xa0;: aucun de vos dominos ne peut être posé&#xa0;; passez votre tour.</translation>
    </message>
    <message>
        <source>Your hand holds no domino at place %1.</source>
        <translation>Votre main n&apos;a pas de domino à la place %1.</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game (best); it scores %4.</source>
        <translation>Indice&#xa0;: posez le %1 contre le %2, %3 de chances de gagner la partie (le meilleur)&#xa0;; il marque %4.</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game; it scores %4.</source>
        <translation>Indice&#xa0;: posez le %1 contre le %2, %3 de chances de gagner la partie&#xa0;; il marque %4.</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game (best).</source>
        <translation>Indice&#xa0;: posez le %1 contre le %2, %3 de chances de gagner la partie (le meilleur).</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game.</source>
        <translation>Indice&#xa0;: posez le %1 contre le %2, %3 de chances de gagner la partie.</translation>
    </message>
</context>
<context>
    <name>dominoes::FingerprintWindow</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deal Fingerprint</source>
        <translation>Empreinte de la donne</translation>
    </message>
    <message>
        <source>The deal in play</source>
        <translation>La donne en jeu</translation>
    </message>
    <message>
        <source>Its fingerprint, fixed before the first pick:</source>
        <translation>Son empreinte, fixée avant le premier choix&#xa0;:</translation>
    </message>
    <message>
        <source>Fingerprint of the deal in play</source>
        <translation>Empreinte de la donne en jeu</translation>
    </message>
    <message>
        <source>The last match that ended</source>
        <translation>La dernière manche finie</translation>
    </message>
    <message>
        <source>The fingerprint shown before its first pick:</source>
        <translation>L&apos;empreinte montrée avant son premier choix&#xa0;:</translation>
    </message>
    <message>
        <source>Fingerprint of the last match</source>
        <translation>Empreinte de la dernière manche</translation>
    </message>
    <message>
        <source>What it committed to: the deal&apos;s secret, a colon, then its 28 tiles in the order they lay face down:</source>
        <translation>Ce qu&apos;elle engageait&#xa0;: le secret de la donne, un deux-points, puis ses 28 dominos dans l&apos;ordre où ils étaient face cachée&#xa0;:</translation>
    </message>
    <message>
        <source>The deal of the last match</source>
        <translation>La donne de la dernière manche</translation>
    </message>
    <message>
        <source>Check it in a terminal with this program, or with sha256sum:</source>
        <translation>Vérifiez-la dans un terminal avec ce programme, ou avec sha256sum&#xa0;:</translation>
    </message>
    <message>
        <source>Command that checks the deal</source>
        <translation>Commande qui vérifie la donne</translation>
    </message>
    <message>
        <source>Command that hashes the deal</source>
        <translation>Commande qui hache la donne</translation>
    </message>
</context>
<context>
    <name>dominoes::HelpWindow</name>
    <message>
        <source>Dominoes Help</source>
        <translation>Aide de Dominos</translation>
    </message>
</context>
<context>
    <name>dominoes::InterstitialWindow</name>
    <message>
        <source>Dominoes</source>
        <translation>Dominos</translation>
    </message>
    <message>
        <source>Mixing Dominoes . . .</source>
        <translation>Mélange des dominos . . .</translation>
    </message>
</context>
<context>
    <name>dominoes::PlayersMenu</name>
    <message>
        <source>Pla&amp;yers</source>
        <translation>J&amp;oueurs</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Deux</translation>
    </message>
    <message>
        <source>T&amp;hree</source>
        <translation>&amp;Trois</translation>
    </message>
    <message>
        <source>&amp;Four</source>
        <translation>&amp;Quatre</translation>
    </message>
    <message>
        <source>&amp;Partners</source>
        <translation>Éq&amp;uipes</translation>
    </message>
</context>
<context>
    <name>dominoes::ReviewWindow</name>
    <message>
        <source>Review Match</source>
        <translation>Revoir la manche</translation>
    </message>
    <message>
        <source>The Master weighs each of your plays from what you could see then: your hand, the board and the draws and passes, never the computer&apos;s hand.</source>
        <translation>Le Maître évalue chacun de vos coups d&apos;après ce que vous pouviez voir alors&#xa0;: votre main, le plateau, les pioches et les passes, jamais la main de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Plays weighed</source>
        <translation>Coups évalués</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Premier</translation>
    </message>
    <message>
        <source>The first move (Home)</source>
        <translation>Le premier coup (Origine)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Pré&amp;cédent</translation>
    </message>
    <message>
        <source>The move before (Left)</source>
        <translation>Le coup d&apos;avant (flèche gauche)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>The move after (Right)</source>
        <translation>Le coup d&apos;après (flèche droite)</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Dernier</translation>
    </message>
    <message>
        <source>The last move (End)</source>
        <translation>Le dernier coup (Fin)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>no tiles</source>
        <translation>aucun domino</translation>
    </message>
    <message>
        <source>The computer&apos;s hand: %1</source>
        <translation>Main de l&apos;ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your hand: %1</source>
        <translation>Votre main&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Bone yard: %n left</source>
        <translation>
            <numerusform>Pioche&#xa0;: il en reste %n</numerusform>
            <numerusform>Pioche&#xa0;: il en reste %n</numerusform>
        </translation>
    </message>
    <message>
        <source>You open with the %1.</source>
        <translation>Vous ouvrez avec le %1.</translation>
    </message>
    <message>
        <source>The computer opens with the %1.</source>
        <translation>L&apos;ordinateur ouvre avec le %1.</translation>
    </message>
    <message numerus="yes">
        <source>Count points: %n.</source>
        <translation>
            <numerusform>Points comptés&#xa0;: %n.</numerusform>
            <numerusform>Points comptés&#xa0;: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>You draw from the bone yard.</source>
        <translation>Vous piochez.</translation>
    </message>
    <message numerus="yes">
        <source>The computer draws from the bone yard: %n drawn.</source>
        <translation>
            <numerusform>L&apos;ordinateur pioche&#xa0;: %n domino pioché.</numerusform>
            <numerusform>L&apos;ordinateur pioche&#xa0;: %n dominos piochés.</numerusform>
        </translation>
    </message>
    <message>
        <source>You pass.</source>
        <translation>Vous passez.</translation>
    </message>
    <message>
        <source>The computer passes.</source>
        <translation>L&apos;ordinateur passe.</translation>
    </message>
    <message>
        <source>The match ends blocked, with equal pips: nobody scores.</source>
        <translation>La manche finit bloquée, à égalité de points&#xa0;: personne ne marque.</translation>
    </message>
    <message numerus="yes">
        <source>The match ends: you win it and score %n.</source>
        <translation>
            <numerusform>La manche est finie&#xa0;: vous la gagnez et marquez %n point.</numerusform>
            <numerusform>La manche est finie&#xa0;: vous la gagnez et marquez %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The match ends: the computer wins it and scores %n.</source>
        <translation>
            <numerusform>La manche est finie&#xa0;: l&apos;ordinateur la gagne et marque %n point.</numerusform>
            <numerusform>La manche est finie&#xa0;: l&apos;ordinateur la gagne et marque %n points.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Coup %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The Master is weighing this play...</source>
        <translation>Le Maître évalue ce coup...</translation>
    </message>
    <message>
        <source>The Master has no opinion of this play.</source>
        <translation>Le Maître n&apos;a pas d&apos;avis sur ce coup.</translation>
    </message>
    <message>
        <source>Your chance to win the game: %1 with the best play, %2 with this one.</source>
        <translation>Vos chances de gagner la partie&#xa0;: %1 avec le meilleur coup, %2 avec celui-ci.</translation>
    </message>
    <message>
        <source>The Master would play the same.</source>
        <translation>Le Maître aurait joué la même chose.</translation>
    </message>
    <message numerus="yes">
        <source>A blunder: it cost %n points of chance.</source>
        <translation>
            <numerusform>Une gaffe&#xa0;: elle a coûté %n point de chance.</numerusform>
            <numerusform>Une gaffe&#xa0;: elle a coûté %n points de chance.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A mistake: it cost %n points of chance.</source>
        <translation>
            <numerusform>Une erreur&#xa0;: elle a coûté %n point de chance.</numerusform>
            <numerusform>Une erreur&#xa0;: elle a coûté %n points de chance.</numerusform>
        </translation>
    </message>
    <message>
        <source>You made no play for the Master to weigh in this match.</source>
        <translation>Vous n&apos;avez fait aucun coup à évaluer pour le Maître dans cette manche.</translation>
    </message>
    <message numerus="yes">
        <source>Plays weighed by the Master: %1 of %n.</source>
        <translation>
            <numerusform>Coups évalués par le Maître&#xa0;: %1 sur %n.</numerusform>
            <numerusform>Coups évalués par le Maître&#xa0;: %1 sur %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your plays that were the Master&apos;s choice: %1 of %n (%2).</source>
        <translation>
            <numerusform>Vos coups identiques au choix du Maître&#xa0;: %1 sur %n (%2).</numerusform>
            <numerusform>Vos coups identiques au choix du Maître&#xa0;: %1 sur %n (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chance lost in all, in points: %n.</source>
        <translation>
            <numerusform>Chance perdue en tout&#xa0;: %n point.</numerusform>
            <numerusform>Chance perdue en tout&#xa0;: %n points.</numerusform>
        </translation>
    </message>
    <message>
        <source>(blunder)</source>
        <translation>(gaffe)</translation>
    </message>
    <message>
        <source>(mistake)</source>
        <translation>(erreur)</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>the %1 at column %2, row %3</source>
        <translation>le %1 en colonne %2, ligne %3</translation>
    </message>
    <message>
        <source>the %1 %2 (column %3, row %4)</source>
        <translation>le %1 %2 (colonne %3, ligne %4)</translation>
    </message>
    <message>
        <source>You play %1.</source>
        <translation>Vous posez %1.</translation>
    </message>
    <message>
        <source>The computer plays %1.</source>
        <translation>L&apos;ordinateur pose %1.</translation>
    </message>
    <message>
        <source>The Master would play %1.</source>
        <translation>Le Maître poserait %1.</translation>
    </message>
    <message>
        <source>%1&apos;s hand: %2</source>
        <translation>Main de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 opens with the %2.</source>
        <translation>%1 ouvre avec le %2.</translation>
    </message>
    <message>
        <source>%1 plays %2.</source>
        <translation>%1 pose %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 draws from the bone yard: %n drawn.</source>
        <translation>
            <numerusform>%1 pioche&#xa0;: %n domino pioché.</numerusform>
            <numerusform>%1 pioche&#xa0;: %n dominos piochés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <translation>%1 passe.</translation>
    </message>
</context>
<context>
    <name>dominoes::SessionKeeper</name>
    <message>
        <source>The saved game could not be restored, so a new game has been dealt.</source>
        <translation>La partie enregistrée n&apos;a pas pu être restaurée&#xa0;; une nouvelle partie a donc été distribuée.</translation>
    </message>
    <message>
        <source>The saved statistics could not be read, so they start again from zero.</source>
        <translation>Les statistiques enregistrées n&apos;ont pas pu être lues&#xa0;; elles repartent donc de zéro.</translation>
    </message>
    <message>
        <source>Dominoes</source>
        <translation>Dominos</translation>
    </message>
    <message>
        <source>The saved game cannot be read (%1), so it is left as it is, a new game has been dealt, and this game will not be kept.</source>
        <translation>La partie enregistrée ne peut pas être lue (%1) : elle est laissée telle quelle, une nouvelle partie a été distribuée et cette partie ne sera pas enregistrée.</translation>
    </message>
    <message>
        <source>The saved statistics cannot be read (%1), so they are left as they are and nothing is counted while the program runs.</source>
        <translation>Les statistiques enregistrées ne peuvent pas être lues (%1) : elles sont laissées telles quelles et rien n&apos;est compté tant que le programme tourne.</translation>
    </message>
    <message>
        <source>The saved options cannot be read (%1), so they are left as they are and the usual options are in force.</source>
        <translation>Les options enregistrées ne peuvent pas être lues (%1) : elles sont laissées telles quelles et les options habituelles s&apos;appliquent.</translation>
    </message>
    <message>
        <source>Another copy of Dominoes is running, so the game, the statistics and the options of this copy will not be kept.</source>
        <translation>Une autre copie de Dominos est en cours, donc la partie, les statistiques et les options de cette copie ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The lock of the kept files cannot be taken (%1), so the game, the statistics and the options of this copy will not be kept.</source>
        <translation>Le verrou des fichiers enregistrés ne peut pas être pris (%1), donc la partie, les statistiques et les options de cette copie ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>No home folder is known, so the game, the statistics and the options of this copy will not be kept.</source>
        <translation>Aucun dossier personnel n&apos;est connu, donc la partie, les statistiques et les options de cette copie ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The game cannot be kept right now (%1); play goes on.</source>
        <translation>La partie ne peut pas être enregistrée pour le moment (%1) ; le jeu continue.</translation>
    </message>
    <message>
        <source>The statistics cannot be kept right now (%1); play goes on.</source>
        <translation>Les statistiques ne peuvent pas être enregistrées pour le moment (%1) ; le jeu continue.</translation>
    </message>
    <message>
        <source>The options cannot be kept right now (%1); play goes on.</source>
        <translation>Les options ne peuvent pas être enregistrées pour le moment (%1) ; le jeu continue.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>autorisation refusée</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the system refused</source>
        <translation>le système a refusé</translation>
    </message>
</context>
<context>
    <name>dominoes::SoundMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Sound &amp;Volume</source>
        <translation>&amp;Volume du son</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>&amp;Faible</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Fort</translation>
    </message>
</context>
<context>
    <name>dominoes::SplashWindow</name>
    <message>
        <source>Dominoes</source>
        <translation>Dominos</translation>
    </message>
    <message>
        <source>Match the pips to win</source>
        <translation>Accordez les points pour gagner</translation>
    </message>
</context>
<context>
    <name>dominoes::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Remettre à zéro...</translation>
    </message>
    <message>
        <source>A game counts when it ends, under the version and skill in force then. Games left with New are not counted. A tie is played but neither won nor lost, and ends a winning streak. Master&apos;s plays: the share of your plays, where you had a choice, that were the play the Master would have made from your seat; in all games, and in the last 20.</source>
        <translation>Une partie est comptée quand elle se termine, dans la version et au niveau en vigueur à ce moment-là. Les parties abandonnées avec Nouvelle partie ne sont pas comptées. Une égalité compte comme jouée, mais ni gagnée ni perdue, et met fin à une série de victoires. Coups du Maître : la part de vos coups, quand vous aviez le choix, qui étaient le coup que le Maître aurait joué à votre place ; sur toutes les parties et sur les 20 dernières.</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Table :</translation>
    </message>
    <message>
        <source>Your rating moves after every match of two players against the rating of the skill you played (%1). It starts at %2; a win against a skill rated like you adds %3 points.</source>
        <translation>Votre classement évolue après chaque manche à deux selon le classement du niveau affronté (%1). Il commence à %2&#xa0;; une victoire contre un niveau classé comme vous ajoute %3 points.</translation>
    </message>
</context>
<context>
    <name>dominoes::TableSurface</name>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passer</translation>
    </message>
    <message>
        <source>Bone Yard</source>
        <translation>Pioche</translation>
    </message>
    <message>
        <source>Computer&apos;s Dominoes</source>
        <translation>Dominos de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Your Dominoes</source>
        <translation>Vos dominos</translation>
    </message>
    <message>
        <source>Match Score</source>
        <translation>Score manche</translation>
    </message>
    <message>
        <source>Computer&apos;s</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Score total</translation>
    </message>
</context>
<context>
    <name>dominoes::TableWindow</name>
    <message>
        <source>Dominoes</source>
        <translation>Dominos</translation>
    </message>
    <message>
        <source>Scroll the table across</source>
        <translation>Faire défiler la table horizontalement</translation>
    </message>
    <message>
        <source>Scroll the table up and down</source>
        <translation>Faire défiler la table verticalement</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Draw from the &amp;Bone Yard</source>
        <translation>Pio&amp;cher</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>S&amp;tatistiques...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Skill Level</source>
        <translation>Niveau de jeu</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Débutant</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation>&amp;Maître</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Tirage</translation>
    </message>
    <message>
        <source>&amp;5 Dominoes</source>
        <translation>&amp;5 dominos</translation>
    </message>
    <message>
        <source>&amp;7 Dominoes</source>
        <translation>&amp;7 dominos</translation>
    </message>
    <message>
        <source>&amp;9 Dominoes</source>
        <translation>&amp;9 dominos</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>&amp;Animer les coups</translation>
    </message>
    <message>
        <source>Show &amp;Playable Dominoes</source>
        <translation>Montrer les dominos &amp;jouables</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;High Contrast Tiles</source>
        <translation>Dominos à &amp;fort contraste</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <source>Show &amp;Chances</source>
        <translation>Montrer les &amp;chances</translation>
    </message>
    <message>
        <source>Re&amp;view Match...</source>
        <translation>Re&amp;voir la manche...</translation>
    </message>
    <message>
        <source>&amp;Fit Layout</source>
        <translation>A&amp;juster à la vue</translation>
    </message>
    <message>
        <source>Table &amp;Style</source>
        <translation>&amp;Style de la table</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;Felt</source>
        <translation>&amp;Feutre</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>Tell &amp;Routine News in the Status Line</source>
        <translation>&amp;Nouvelles courantes dans la ligne d&apos;état</translation>
    </message>
    <message>
        <source>Deal &amp;Fingerprint...</source>
        <translation>&amp;Empreinte de la donne...</translation>
    </message>
    <message>
        <source>&amp;Adept</source>
        <translation>&amp;Adepte</translation>
    </message>
    <message>
        <source>&amp;Veteran</source>
        <translation>&amp;Vétéran</translation>
    </message>
    <message>
        <source>&amp;Champion</source>
        <translation>&amp;Champion</translation>
    </message>
    <message>
        <source>Adaptive S&amp;kill</source>
        <translation>Niveau a&amp;daptatif</translation>
    </message>
</context>
</TS>
