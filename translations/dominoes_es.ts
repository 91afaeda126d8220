<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>blank</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>double %1</source>
        <translation>doble %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Face-down domino %1</source>
        <translation>Ficha boca abajo %1</translation>
    </message>
    <message>
        <source>Computer&apos;s domino %1</source>
        <translation>Ficha %1 del ordenador</translation>
    </message>
    <message>
        <source>Computer&apos;s domino %1: %2</source>
        <translation>Ficha %1 del ordenador: %2</translation>
    </message>
    <message>
        <source>Bone yard, %1 left</source>
        <translation>Pozo, quedan %1</translation>
    </message>
    <message>
        <source>Computer&apos;s match score %1</source>
        <translation>Puntos del ordenador en la ronda: %1</translation>
    </message>
    <message>
        <source>Your match score %1</source>
        <translation>Tus puntos en la ronda: %1</translation>
    </message>
    <message>
        <source>Computer&apos;s total score %1</source>
        <translation>Puntos totales del ordenador: %1</translation>
    </message>
    <message>
        <source>Your total score %1</source>
        <translation>Tus puntos totales: %1</translation>
    </message>
    <message>
        <source>Fits</source>
        <translation>Encaja</translation>
    </message>
    <message>
        <source>Hint: play this one</source>
        <translation>Pista: juega esta</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Zona de juego</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>lands at column %1, row %2</source>
        <translation>cae en la columna %1, fila %2</translation>
    </message>
    <message>
        <source>%1 to win the game</source>
        <translation>%1 de probabilidad de ganar la partida</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1, lying</source>
        <translation>%1, horizontal</translation>
    </message>
    <message>
        <source>%1, upright</source>
        <translation>%1, vertical</translation>
    </message>
    <message>
        <source>%1, open on one end</source>
        <translation>%1, abierta por un extremo</translation>
    </message>
    <message>
        <source>%1, open on both ends</source>
        <translation>%1, abierta por los dos extremos</translation>
    </message>
    <message>
        <source>%1, open on %2 ends</source>
        <translation>%1, abierta por %2 extremos</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Columna %1, fila %2: %3</translation>
    </message>
    <message>
        <source>%1, the last tile laid.</source>
        <translation>%1, la última ficha colocada.</translation>
    </message>
    <message>
        <source>%1. Last tile laid: column %2, row %3.</source>
        <translation>%1. Última ficha colocada: columna %2, fila %3.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message numerus="yes">
        <source>%1 Left</source>
        <translation>
            <numerusform>%1 queda</numerusform>
            <numerusform>%1 quedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1  Left</source>
        <translation>
            <numerusform> %1  queda</numerusform>
            <numerusform> %1  quedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  Left</source>
        <translation>
            <numerusform>%1  queda</numerusform>
            <numerusform>%1  quedan</numerusform>
        </translation>
    </message>
    <message>
        <source>Select 5 Dominoes by Clicking the Mouse on a Domino</source>
        <translation>Elige 5 fichas haciendo clic en cada una</translation>
    </message>
    <message>
        <source>Select 7 Dominoes by Clicking the Mouse on a Domino</source>
        <translation>Elige 7 fichas haciendo clic en cada una</translation>
    </message>
    <message>
        <source>Select 9 Dominoes by Clicking the Mouse on a Domino</source>
        <translation>Elige 9 fichas haciendo clic en cada una</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>¡Lo siento!</translation>
    </message>
    <message>
        <source>Highest Double Goes First</source>
        <translation>Sale el doble más alto</translation>
    </message>
    <message>
        <source>Player Starts the Game</source>
        <translation>Empiezas tú</translation>
    </message>
    <message>
        <source>Illegal Move</source>
        <translation>Jugada no válida</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Domino Can&apos;t Be Played</source>
        <translation>No se puede jugar esa ficha</translation>
    </message>
    <message>
        <source>Draw Pile Is Empty</source>
        <translation>El pozo está vacío</translation>
    </message>
    <message>
        <source>Can&apos;t Play</source>
        <translation>No puedes jugar</translation>
    </message>
    <message>
        <source>Match Is Over</source>
        <translation>La ronda ha terminado</translation>
    </message>
    <message>
        <source>Can&apos;t Play, Match Is Over</source>
        <translation>No puedes jugar, la ronda ha terminado</translation>
    </message>
    <message>
        <source>Game Is Over</source>
        <translation>La partida ha terminado</translation>
    </message>
    <message>
        <source>About Dominoes</source>
        <translation>Acerca de Dominó</translation>
    </message>
    <message>
        <source>Dedication</source>
        <translation>Dedicatoria</translation>
    </message>
    <message>
        <source>There were no double dominoes selected, draw again!</source>
        <translation>Nadie ha cogido ningún doble: ¡vuelve a elegir fichas!</translation>
    </message>
    <message>
        <source>You drew the highest double, Computer played, it&apos;s your turn.</source>
        <translation>Te ha tocado el doble más alto; el ordenador ya ha jugado y ahora te toca a ti.</translation>
    </message>
    <message>
        <source>The Computer drew the highest double, now it&apos;s your turn.</source>
        <translation>Al ordenador le ha tocado el doble más alto; ahora te toca a ti.</translation>
    </message>
    <message>
        <source>Select the domino you want to play by clicking once on the domino.</source>
        <translation>Elige la ficha que quieres jugar haciendo un clic sobre ella.</translation>
    </message>
    <message>
        <source>Try another location!</source>
        <translation>¡Prueba en otro sitio!</translation>
    </message>
    <message>
        <source>Click on the area first, then the domino.</source>
        <translation>Haz clic primero en la mesa y después en la ficha.</translation>
    </message>
    <message>
        <source>Select a domino that can be played or go to the Draw Pile.</source>
        <translation>Elige una ficha que se pueda jugar o roba del pozo.</translation>
    </message>
    <message>
        <source>All dominoes have been drawn!</source>
        <translation>¡Se han robado todas las fichas!</translation>
    </message>
    <message>
        <source>Computer Drew Last Domino!</source>
        <translation>¡El ordenador ha robado la última ficha!</translation>
    </message>
    <message>
        <source>Computer Must Pass!</source>
        <translation>¡El ordenador tiene que pasar!</translation>
    </message>
    <message>
        <source>       You Win!</source>
        <translation>       ¡Has ganado!</translation>
    </message>
    <message>
        <source> Computer Wins!</source>
        <translation> ¡Gana el ordenador!</translation>
    </message>
    <message>
        <source>The player with the least points wins the difference of the opponent&apos;s points!</source>
        <translation>¡El jugador con menos puntos gana la diferencia con los puntos del rival!</translation>
    </message>
    <message numerus="yes">
        <source>Computer has %1 points.</source>
        <translation>
            <numerusform>El ordenador tiene %1 punto.</numerusform>
            <numerusform>El ordenador tiene %1 puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %1 points.</source>
        <translation>
            <numerusform>Tienes %1 punto.</numerusform>
            <numerusform>Tienes %1 puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a Tie, you both have %1 points.</source>
        <translation>
            <numerusform>Empate: cada uno tiene %1 punto.</numerusform>
            <numerusform>Empate: cada uno tiene %1 puntos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dominoes: one player against the computer with a double-six set, in three versions of the game. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Dominó: un jugador contra el ordenador con un juego de doble seis, en tres versiones del juego. Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>For everyone who ever shuffled a set of dominoes on a kitchen table.</source>
        <translation>Para todos los que alguna vez han removido las fichas de dominó sobre la mesa de la cocina.</translation>
    </message>
    <message>
        <source>You drew the highest double, the others played, it&apos;s your turn.</source>
        <translation>Te ha tocado el doble más alto; los demás ya han jugado y ahora te toca a ti.</translation>
    </message>
    <message>
        <source>Right drew the highest double, now it&apos;s your turn.</source>
        <translation>Al de la derecha le ha tocado el doble más alto; ahora te toca a ti.</translation>
    </message>
    <message>
        <source>Across drew the highest double, now it&apos;s your turn.</source>
        <translation>Al de enfrente le ha tocado el doble más alto; ahora te toca a ti.</translation>
    </message>
    <message>
        <source>Left drew the highest double, now it&apos;s your turn.</source>
        <translation>Al de la izquierda le ha tocado el doble más alto; ahora te toca a ti.</translation>
    </message>
    <message>
        <source>Right Drew Last Domino!</source>
        <translation>¡El de la derecha ha robado la última ficha!</translation>
    </message>
    <message>
        <source>Across Drew Last Domino!</source>
        <translation>¡El de enfrente ha robado la última ficha!</translation>
    </message>
    <message>
        <source>Left Drew Last Domino!</source>
        <translation>¡El de la izquierda ha robado la última ficha!</translation>
    </message>
    <message>
        <source>Right Must Pass!</source>
        <translation>¡El de la derecha tiene que pasar!</translation>
    </message>
    <message>
        <source>Across Must Pass!</source>
        <translation>¡El de enfrente tiene que pasar!</translation>
    </message>
    <message>
        <source>Left Must Pass!</source>
        <translation>¡El de la izquierda tiene que pasar!</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>Right wins!</source>
        <translation>¡Gana el de la derecha!</translation>
    </message>
    <message>
        <source>Across wins!</source>
        <translation>¡Gana el de enfrente!</translation>
    </message>
    <message>
        <source>Left wins!</source>
        <translation>¡Gana el de la izquierda!</translation>
    </message>
    <message>
        <source>Your team wins!</source>
        <translation>¡Gana tu pareja!</translation>
    </message>
    <message>
        <source>The other team wins!</source>
        <translation>¡Gana la otra pareja!</translation>
    </message>
    <message numerus="yes">
        <source>Right has %1 points.</source>
        <translation>
            <numerusform>El de la derecha tiene %1 punto.</numerusform>
            <numerusform>El de la derecha tiene %1 puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Across has %1 points.</source>
        <translation>
            <numerusform>El de enfrente tiene %1 punto.</numerusform>
            <numerusform>El de enfrente tiene %1 puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left has %1 points.</source>
        <translation>
            <numerusform>El de la izquierda tiene %1 punto.</numerusform>
            <numerusform>El de la izquierda tiene %1 puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your team has %1 points.</source>
        <translation>
            <numerusform>Tu pareja tiene %1 punto.</numerusform>
            <numerusform>Tu pareja tiene %1 puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The other team has %1 points.</source>
        <translation>
            <numerusform>La otra pareja tiene %1 punto.</numerusform>
            <numerusform>La otra pareja tiene %1 puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a Tie at %1 points.</source>
        <translation>
            <numerusform>Empate a %1 punto.</numerusform>
            <numerusform>Empate a %1 puntos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FairnessWords</name>
    <message>
        <source>Deal %1</source>
        <translation>Reparto %1</translation>
    </message>
    <message>
        <source>Deal fingerprint %1</source>
        <translation>Huella del reparto %1</translation>
    </message>
    <message>
        <source>Deal fingerprint %1, shown before the first pick; Game, Deal Fingerprint... reveals the deal it committed to.</source>
        <translation>Huella del reparto %1, mostrada antes de la primera elección; Juego, Huella del reparto... revela el reparto que fijaba.</translation>
    </message>
    <message>
        <source>The fingerprint is a SHA-256 hash of the deal: a secret of its own and the order of all 28 tiles as they lie face down. It is shown before your first pick. Once the match has ended, the deal is revealed here, and anyone can hash it again and compare. The same fingerprint proves that the deal was fixed before you picked and that nothing rearranged it afterwards. It does not prove that the computer never looks at your hand: that is shown by the program&apos;s fairness tests and its open code.</source>
        <translation>La huella es un hash SHA-256 del reparto: un secreto propio y el orden de las 28 fichas tal como están boca abajo. Se muestra antes de tu primera elección. Cuando la ronda ha terminado, el reparto se revela aquí, y cualquiera puede volver a calcular el hash y comparar. La misma huella demuestra que el reparto estaba fijado antes de que eligieras y que nada lo reordenó después. No demuestra que el ordenador nunca mire tu mano: eso lo muestran las pruebas de juego limpio del programa y su código abierto.</translation>
    </message>
    <message>
        <source>This deal was dealt by an earlier version, which kept no fingerprint. The next deal has one.</source>
        <translation>Este reparto lo hizo una versión anterior, que no guardaba huella. El próximo reparto tendrá una.</translation>
    </message>
    <message>
        <source>No match has ended yet. Once one ends, its deal is revealed here, so that you can check it against the fingerprint shown before you picked.</source>
        <translation>Todavía no ha terminado ninguna ronda. Cuando termine una, su reparto se revelará aquí, para que puedas comprobarlo con la huella mostrada antes de elegir.</translation>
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
            <numerusform>%1 · %2 · %n ficha</numerusform>
            <numerusform>%1 · %2 · %n fichas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from now on; the game&apos;s scores carry on.</source>
        <translation>%1 a partir de ahora; los puntos de la partida se mantienen.</translation>
    </message>
    <message>
        <source>%1 from now on.</source>
        <translation>%1 a partir de ahora.</translation>
    </message>
    <message>
        <source>The computer plays as %1 from its next turn.</source>
        <translation>El ordenador juega como %1 desde su próximo turno.</translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes a hand, from this pick on.</source>
        <translation>
            <numerusform>%n ficha por mano, desde esta elección.</numerusform>
            <numerusform>%n fichas por mano, desde esta elección.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes a hand from the next deal.</source>
        <translation>
            <numerusform>%n ficha por mano desde el próximo reparto.</numerusform>
            <numerusform>%n fichas por mano desde el próximo reparto.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, adaptive</source>
        <translation>%1, adaptativo</translation>
    </message>
    <message>
        <source>Two matches won in a row: the computer moves up to %1.</source>
        <translation>Dos rondas ganadas seguidas: el ordenador sube a %1.</translation>
    </message>
    <message>
        <source>Two matches lost in a row: the computer moves down to %1.</source>
        <translation>Dos rondas perdidas seguidas: el ordenador baja a %1.</translation>
    </message>
    <message>
        <source>Adaptive Skill: the computer moves a step up after you win two matches in a row, and a step down after you lose two.</source>
        <translation>Nivel adaptativo: el ordenador sube un escalón cuando ganas dos rondas seguidas, y baja uno cuando pierdes dos.</translation>
    </message>
    <message>
        <source>Adaptive Skill is off: the computer stays at %1.</source>
        <translation>Nivel adaptativo desactivado: el ordenador se queda en %1.</translation>
    </message>
</context>
<context>
    <name>PlaceWords</name>
    <message>
        <source>to the right of %1</source>
        <translation>a la derecha de %1</translation>
    </message>
    <message>
        <source>to the left of %1</source>
        <translation>a la izquierda de %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>encima de %1</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>debajo de %1</translation>
    </message>
</context>
<context>
    <name>SeatWords</name>
    <message>
        <source>You</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Across</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>Enfrente</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the subject of a sentence</comment>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the subject of a sentence</comment>
        <translation>El de la derecha</translation>
    </message>
    <message>
        <source>Across</source>
        <comment>the subject of a sentence</comment>
        <translation>El de enfrente</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>the subject of a sentence</comment>
        <translation>El de la izquierda</translation>
    </message>
    <message>
        <source>your partner</source>
        <translation>tu compañero</translation>
    </message>
    <message>
        <source>other team</source>
        <translation>otra pareja</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Tu pareja</translation>
    </message>
    <message>
        <source>Other team</source>
        <translation>Otra pareja</translation>
    </message>
    <message>
        <source>The other team</source>
        <translation>La otra pareja</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>Three players</source>
        <translation>Tres jugadores</translation>
    </message>
    <message>
        <source>Four players</source>
        <translation>Cuatro jugadores</translation>
    </message>
    <message>
        <source>Partners</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>%1, as at the table now.</source>
        <translation>%1, como en la mesa ahora.</translation>
    </message>
    <message>
        <source>%1 from the next new game; this game goes on as it is.</source>
        <translation>%1 desde la próxima partida nueva; esta partida sigue como está.</translation>
    </message>
    <message>
        <source>no dominoes</source>
        <translation>ninguna ficha</translation>
    </message>
    <message>
        <source>1 domino</source>
        <translation>1 ficha</translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes</source>
        <translation>
            <numerusform>%n ficha</numerusform>
            <numerusform>%n fichas</numerusform>
        </translation>
    </message>
    <message>
        <source>passed</source>
        <translation>ha pasado</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>le toca</translation>
    </message>
    <message>
        <source>your turn</source>
        <translation>te toca</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 drew a domino, laid %2 and scores %3.</source>
        <translation>%1 ha robado una ficha, ha puesto el %2 y se anota %3.</translation>
    </message>
    <message>
        <source>%1 drew a domino and laid %2.</source>
        <translation>%1 ha robado una ficha y ha puesto el %2.</translation>
    </message>
    <message>
        <source>%1 drew a domino and passed.</source>
        <translation>%1 ha robado una ficha y ha pasado.</translation>
    </message>
    <message>
        <source>%1 drew a domino.</source>
        <translation>%1 ha robado una ficha.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes, laid %3 and scores %4.</source>
        <translation>%1 ha robado %2 fichas, ha puesto el %3 y se anota %4.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes and laid %3.</source>
        <translation>%1 ha robado %2 fichas y ha puesto el %3.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes and passed.</source>
        <translation>%1 ha robado %2 fichas y ha pasado.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes.</source>
        <translation>%1 ha robado %2 fichas.</translation>
    </message>
    <message>
        <source>%1 laid %2 and scores %3.</source>
        <translation>%1 ha puesto el %2 y se anota %3.</translation>
    </message>
    <message>
        <source>%1 laid %2.</source>
        <translation>%1 ha puesto el %2.</translation>
    </message>
    <message>
        <source>%1 passed.</source>
        <translation>%1 ha pasado.</translation>
    </message>
    <message>
        <source>%1 held %2 (1 pip).</source>
        <translation>%1 se quedó con %2 (1 punto).</translation>
    </message>
    <message numerus="yes">
        <source>%1 held %2 (%n pips).</source>
        <translation>
            <numerusform>%1 se quedó con %2 (%n punto).</numerusform>
            <numerusform>%1 se quedó con %2 (%n puntos).</numerusform>
        </translation>
    </message>
    <message>
        <source>You won the match and score %1.</source>
        <translation>Has ganado la ronda y te anotas %1.</translation>
    </message>
    <message>
        <source>%1 won the match and scores %2.</source>
        <translation>%1 ha ganado la ronda y se anota %2.</translation>
    </message>
    <message>
        <source>You score %1.</source>
        <translation>Te anotas %1.</translation>
    </message>
    <message>
        <source>%1 scores %2.</source>
        <translation>%1 se anota %2.</translation>
    </message>
    <message>
        <source>You won the game with %1 points.</source>
        <translation>Has ganado la partida con %1 puntos.</translation>
    </message>
    <message>
        <source>%1 won the game with %2 points.</source>
        <translation>%1 ha ganado la partida con %2 puntos.</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Scores: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>%1, match %2, total %3</source>
        <translation>%1, ronda %2, total %3</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Won %</source>
        <translation>% ganadas</translation>
    </message>
    <message>
        <source>Best margin</source>
        <translation>Mejor diferencia</translation>
    </message>
    <message>
        <source>Average margin</source>
        <translation>Diferencia media</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Mejor racha</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Rondas ganadas</translation>
    </message>
    <message>
        <source>With hints</source>
        <translation>Con pistas</translation>
    </message>
    <message>
        <source>With undo</source>
        <translation>Con deshacer</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Restablecer estadísticas</translation>
    </message>
    <message>
        <source>Set every count back to zero?</source>
        <translation>¿Poner todos los contadores a cero?</translation>
    </message>
    <message>
        <source>Master&apos;s plays %</source>
        <translation>% jugadas como el Maestro</translation>
    </message>
    <message>
        <source>Master&apos;s plays %, last 20</source>
        <translation>% jugadas como el Maestro, últimas 20</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 (%n matches)</source>
        <translation>
            <numerusform>%1 %2 (%n ronda)</numerusform>
            <numerusform>%1 %2 (%n rondas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Your rating: %1.</source>
        <translation>Tu puntuación: %1.</translation>
    </message>
    <message>
        <source>Adept</source>
        <translation>Adepto</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>Veterano</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Campeón</translation>
    </message>
</context>
<context>
    <name>StatusNarrator</name>
    <message>
        <source>Computer drew a domino, laid %1 and scores %2.</source>
        <translation>El ordenador ha robado una ficha, ha puesto el %1 y se anota %2.</translation>
    </message>
    <message>
        <source>Computer drew a domino and laid %1.</source>
        <translation>El ordenador ha robado una ficha y ha puesto el %1.</translation>
    </message>
    <message>
        <source>Computer drew a domino and passed.</source>
        <translation>El ordenador ha robado una ficha y ha pasado.</translation>
    </message>
    <message>
        <source>Computer drew a domino.</source>
        <translation>El ordenador ha robado una ficha.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes, laid %2 and scores %3.</source>
        <translation>El ordenador ha robado %1 fichas, ha puesto el %2 y se anota %3.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes and laid %2.</source>
        <translation>El ordenador ha robado %1 fichas y ha puesto el %2.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes and passed.</source>
        <translation>El ordenador ha robado %1 fichas y ha pasado.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes.</source>
        <translation>El ordenador ha robado %1 fichas.</translation>
    </message>
    <message>
        <source>Computer laid %1 and scores %2.</source>
        <translation>El ordenador ha puesto el %1 y se anota %2.</translation>
    </message>
    <message>
        <source>Computer laid %1.</source>
        <translation>El ordenador ha puesto el %1.</translation>
    </message>
    <message>
        <source>Computer passed.</source>
        <translation>El ordenador ha pasado.</translation>
    </message>
    <message>
        <source>You won the game, %1 to %2.</source>
        <translation>Has ganado la partida, %1 a %2.</translation>
    </message>
    <message>
        <source>Computer won the game, %1 to %2.</source>
        <translation>El ordenador ha ganado la partida, %1 a %2.</translation>
    </message>
    <message>
        <source>The game is a tie at %1 points.</source>
        <translation>La partida termina en empate a %1 puntos.</translation>
    </message>
    <message>
        <source>You won the match and score %1.</source>
        <translation>Has ganado la ronda y te anotas %1.</translation>
    </message>
    <message>
        <source>Computer won the match and scores %1.</source>
        <translation>El ordenador ha ganado la ronda y se anota %1.</translation>
    </message>
    <message>
        <source>The match is blocked and nobody scores.</source>
        <translation>La ronda se ha trancado y nadie se anota puntos.</translation>
    </message>
    <message>
        <source>Pick your dominoes face down.</source>
        <translation>Elige tus fichas entre las que están boca abajo.</translation>
    </message>
    <message>
        <source>Your turn: choose a domino to open the match.</source>
        <translation>Te toca: elige una ficha para abrir la ronda.</translation>
    </message>
    <message>
        <source>Choose a domino of your hand for this end.</source>
        <translation>Elige una ficha de tu mano para este extremo.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Te toca.</translation>
    </message>
    <message>
        <source>Move taken back.</source>
        <translation>Jugada deshecha.</translation>
    </message>
    <message>
        <source>You drew %1.</source>
        <translation>Has robado el %1.</translation>
    </message>
    <message>
        <source>You laid %1 at column %2, row %3.</source>
        <translation>Has colocado %1 en la columna %2, fila %3.</translation>
    </message>
    <message>
        <source>You took %1.</source>
        <translation>Has cogido %1.</translation>
    </message>
    <message numerus="yes">
        <source>Computer held %1 (%n pips).</source>
        <translation>
            <numerusform>El ordenador se quedó con %1 (%n punto).</numerusform>
            <numerusform>El ordenador se quedó con %1 (%n puntos).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You held %1 (%n pips).</source>
        <translation>
            <numerusform>Te quedaste con %1 (%n punto).</numerusform>
            <numerusform>Te quedaste con %1 (%n puntos).</numerusform>
        </translation>
    </message>
    <message>
        <source>Computer held %1 (1 pip).</source>
        <translation>El ordenador se quedó con %1 (1 punto).</translation>
    </message>
    <message>
        <source>You held %1 (1 pip).</source>
        <translation>Te quedaste con %1 (1 punto).</translation>
    </message>
    <message>
        <source>The bone yard is empty.</source>
        <translation>El pozo está vacío.</translation>
    </message>
    <message>
        <source>1 domino left in the bone yard.</source>
        <translation>Queda 1 ficha en el pozo.</translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes left in the bone yard.</source>
        <translation>
            <numerusform>Queda %n ficha en el pozo.</numerusform>
            <numerusform>Quedan %n fichas en el pozo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move made again.</source>
        <translation>Jugada rehecha.</translation>
    </message>
    <message>
        <source>You passed.</source>
        <translation>Has pasado.</translation>
    </message>
    <message>
        <source>You score %1.</source>
        <translation>Te anotas %1.</translation>
    </message>
    <message>
        <source>Computer scores %1.</source>
        <translation>El ordenador se anota %1.</translation>
    </message>
    <message>
        <source>You laid %1.</source>
        <translation>Has colocado %1.</translation>
    </message>
    <message>
        <source>You opened with %1 and score %2.</source>
        <translation>Has abierto con el %1 y te anotas %2.</translation>
    </message>
    <message>
        <source>You opened with %1.</source>
        <translation>Has abierto con el %1.</translation>
    </message>
    <message>
        <source>You laid %1 at column %2, row %3 and score %4.</source>
        <translation>Has colocado %1 en la columna %2, fila %3 y te anotas %4.</translation>
    </message>
    <message>
        <source>You laid %1 and score %2.</source>
        <translation>Has colocado %1 y te anotas %2.</translation>
    </message>
</context>
<context>
    <name>Versions</name>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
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
        <translation>&amp;Punta a punta</translation>
    </message>
    <message>
        <source>End to End</source>
        <translation>Punta a punta</translation>
    </message>
</context>
<context>
    <name>dominoes::ClickController</name>
    <message>
        <source>Hint: pick any face-down domino; they are all alike from above.</source>
        <translation>Pista: coge cualquier ficha boca abajo; vistas por detrás, todas son iguales.</translation>
    </message>
    <message>
        <source>Hint: open the match with %1.</source>
        <translation>Pista: abre la ronda con el %1.</translation>
    </message>
    <message>
        <source>Hint: no domino of yours fits; draw from the bone yard.</source>
        <translation>Pista: ninguna de tus fichas encaja; roba del pozo.</translation>
    </message>
    <message>
        <source>Hint: no domino of yours fits; pass.</source>
        <translation>Pista: ninguna de tus fichas encaja; pasa.</translation>
    </message>
    <message>
        <source>Your hand holds no domino at place %1.</source>
        <translation>No tienes ninguna ficha en el lugar %1 de tu mano.</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game (best); it scores %4.</source>
        <translation>Pista: pon el %1 junto al %2, %3 de probabilidad de ganar la partida (la mejor); te anotas %4.</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game; it scores %4.</source>
        <translation>Pista: pon el %1 junto al %2, %3 de probabilidad de ganar la partida; te anotas %4.</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game (best).</source>
        <translation>Pista: pon el %1 junto al %2, %3 de probabilidad de ganar la partida (la mejor).</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game.</source>
        <translation>Pista: pon el %1 junto al %2, %3 de probabilidad de ganar la partida.</translation>
    </message>
</context>
<context>
    <name>dominoes::FingerprintWindow</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar: %1</translation>
    </message>
    <message>
        <source>Deal Fingerprint</source>
        <translation>Huella del reparto</translation>
    </message>
    <message>
        <source>The deal in play</source>
        <translation>El reparto en juego</translation>
    </message>
    <message>
        <source>Its fingerprint, fixed before the first pick:</source>
        <translation>Su huella, fijada antes de la primera elección:</translation>
    </message>
    <message>
        <source>Fingerprint of the deal in play</source>
        <translation>Huella del reparto en juego</translation>
    </message>
    <message>
        <source>The last match that ended</source>
        <translation>La última ronda terminada</translation>
    </message>
    <message>
        <source>The fingerprint shown before its first pick:</source>
        <translation>La huella mostrada antes de su primera elección:</translation>
    </message>
    <message>
        <source>Fingerprint of the last match</source>
        <translation>Huella de la última ronda</translation>
    </message>
    <message>
        <source>What it committed to: the deal&apos;s secret, a colon, then its 28 tiles in the order they lay face down:</source>
        <translation>Lo que fijaba: el secreto del reparto, dos puntos y luego sus 28 fichas en el orden en que estaban boca abajo:</translation>
    </message>
    <message>
        <source>The deal of the last match</source>
        <translation>El reparto de la última ronda</translation>
    </message>
    <message>
        <source>Check it in a terminal with this program, or with sha256sum:</source>
        <translation>Compruébalo en un terminal con este programa, o con sha256sum:</translation>
    </message>
    <message>
        <source>Command that checks the deal</source>
        <translation>Orden que comprueba el reparto</translation>
    </message>
    <message>
        <source>Command that hashes the deal</source>
        <translation>Orden que calcula el hash del reparto</translation>
    </message>
</context>
<context>
    <name>dominoes::HelpWindow</name>
    <message>
        <source>Dominoes Help</source>
        <translation>Ayuda de Dominó</translation>
    </message>
</context>
<context>
    <name>dominoes::InterstitialWindow</name>
    <message>
        <source>Dominoes</source>
        <translation>Dominó</translation>
    </message>
    <message>
        <source>Mixing Dominoes . . .</source>
        <translation>Mezclando fichas . . .</translation>
    </message>
</context>
<context>
    <name>dominoes::PlayersMenu</name>
    <message>
        <source>Pla&amp;yers</source>
        <translation>J&amp;ugadores</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Dos</translation>
    </message>
    <message>
        <source>T&amp;hree</source>
        <translation>&amp;Tres</translation>
    </message>
    <message>
        <source>&amp;Four</source>
        <translation>&amp;Cuatro</translation>
    </message>
    <message>
        <source>&amp;Partners</source>
        <translation>&amp;Parejas</translation>
    </message>
</context>
<context>
    <name>dominoes::ReviewWindow</name>
    <message>
        <source>Review Match</source>
        <translation>Revisar ronda</translation>
    </message>
    <message>
        <source>The Master weighs each of your plays from what you could see then: your hand, the board and the draws and passes, never the computer&apos;s hand.</source>
        <translation>El Maestro valora cada una de tus jugadas con lo que podías ver entonces: tu mano, el tablero, los robos y los pases, nunca la mano del ordenador.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Plays weighed</source>
        <translation>Jugadas valoradas</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Primera</translation>
    </message>
    <message>
        <source>The first move (Home)</source>
        <translation>La primera jugada (Inicio)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>The move before (Left)</source>
        <translation>La jugada anterior (flecha izquierda)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>The move after (Right)</source>
        <translation>La jugada siguiente (flecha derecha)</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltima</translation>
    </message>
    <message>
        <source>The last move (End)</source>
        <translation>La última jugada (Fin)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>no tiles</source>
        <translation>ninguna ficha</translation>
    </message>
    <message>
        <source>The computer&apos;s hand: %1</source>
        <translation>Mano del ordenador: %1</translation>
    </message>
    <message>
        <source>Your hand: %1</source>
        <translation>Tu mano: %1</translation>
    </message>
    <message numerus="yes">
        <source>Bone yard: %n left</source>
        <translation>
            <numerusform>Pozo: queda %n</numerusform>
            <numerusform>Pozo: quedan %n</numerusform>
        </translation>
    </message>
    <message>
        <source>You open with the %1.</source>
        <translation>Abres con el %1.</translation>
    </message>
    <message>
        <source>The computer opens with the %1.</source>
        <translation>El ordenador abre con el %1.</translation>
    </message>
    <message numerus="yes">
        <source>Count points: %n.</source>
        <translation>
            <numerusform>Puntos de cuenta: %n.</numerusform>
            <numerusform>Puntos de cuenta: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>You draw from the bone yard.</source>
        <translation>Robas del pozo.</translation>
    </message>
    <message numerus="yes">
        <source>The computer draws from the bone yard: %n drawn.</source>
        <translation>
            <numerusform>El ordenador roba del pozo: %n ficha robada.</numerusform>
            <numerusform>El ordenador roba del pozo: %n fichas robadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>You pass.</source>
        <translation>Pasas.</translation>
    </message>
    <message>
        <source>The computer passes.</source>
        <translation>El ordenador pasa.</translation>
    </message>
    <message>
        <source>The match ends blocked, with equal pips: nobody scores.</source>
        <translation>La ronda acaba cerrada, con los mismos puntos: nadie se anota nada.</translation>
    </message>
    <message numerus="yes">
        <source>The match ends: you win it and score %n.</source>
        <translation>
            <numerusform>Acaba la ronda: la ganas y te anotas %n punto.</numerusform>
            <numerusform>Acaba la ronda: la ganas y te anotas %n puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The match ends: the computer wins it and scores %n.</source>
        <translation>
            <numerusform>Acaba la ronda: la gana el ordenador y se anota %n punto.</numerusform>
            <numerusform>Acaba la ronda: la gana el ordenador y se anota %n puntos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Jugada %1 de %2: %3</translation>
    </message>
    <message>
        <source>The Master is weighing this play...</source>
        <translation>El Maestro está valorando esta jugada...</translation>
    </message>
    <message>
        <source>The Master has no opinion of this play.</source>
        <translation>El Maestro no tiene opinión sobre esta jugada.</translation>
    </message>
    <message>
        <source>Your chance to win the game: %1 with the best play, %2 with this one.</source>
        <translation>Tu probabilidad de ganar la partida: %1 con la mejor jugada, %2 con esta.</translation>
    </message>
    <message>
        <source>The Master would play the same.</source>
        <translation>El Maestro habría jugado lo mismo.</translation>
    </message>
    <message numerus="yes">
        <source>A blunder: it cost %n points of chance.</source>
        <translation>
            <numerusform>Un error grave: ha costado %n punto de probabilidad.</numerusform>
            <numerusform>Un error grave: ha costado %n puntos de probabilidad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A mistake: it cost %n points of chance.</source>
        <translation>
            <numerusform>Un error: ha costado %n punto de probabilidad.</numerusform>
            <numerusform>Un error: ha costado %n puntos de probabilidad.</numerusform>
        </translation>
    </message>
    <message>
        <source>You made no play for the Master to weigh in this match.</source>
        <translation>En esta ronda no hiciste ninguna jugada que el Maestro pueda valorar.</translation>
    </message>
    <message numerus="yes">
        <source>Plays weighed by the Master: %1 of %n.</source>
        <translation>
            <numerusform>Jugadas valoradas por el Maestro: %1 de %n.</numerusform>
            <numerusform>Jugadas valoradas por el Maestro: %1 de %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your plays that were the Master&apos;s choice: %1 of %n (%2).</source>
        <translation>
            <numerusform>Tus jugadas que coinciden con la elección del Maestro: %1 de %n (%2).</numerusform>
            <numerusform>Tus jugadas que coinciden con la elección del Maestro: %1 de %n (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chance lost in all, in points: %n.</source>
        <translation>
            <numerusform>Probabilidad perdida en total: %n punto.</numerusform>
            <numerusform>Probabilidad perdida en total: %n puntos.</numerusform>
        </translation>
    </message>
    <message>
        <source>(blunder)</source>
        <translation>(error grave)</translation>
    </message>
    <message>
        <source>(mistake)</source>
        <translation>(error)</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>la ficha %1</translation>
    </message>
    <message>
        <source>the %1 at column %2, row %3</source>
        <translation>la ficha %1 en la columna %2, fila %3</translation>
    </message>
    <message>
        <source>the %1 %2 (column %3, row %4)</source>
        <translation>la ficha %1 %2 (columna %3, fila %4)</translation>
    </message>
    <message>
        <source>You play %1.</source>
        <translation>Pones %1.</translation>
    </message>
    <message>
        <source>The computer plays %1.</source>
        <translation>El ordenador pone %1.</translation>
    </message>
    <message>
        <source>The Master would play %1.</source>
        <translation>El Maestro pondría %1.</translation>
    </message>
    <message>
        <source>%1&apos;s hand: %2</source>
        <translation>Mano de %1: %2</translation>
    </message>
    <message>
        <source>%1 opens with the %2.</source>
        <translation>%1 abre con el %2.</translation>
    </message>
    <message>
        <source>%1 plays %2.</source>
        <translation>%1 pone %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 draws from the bone yard: %n drawn.</source>
        <translation>
            <numerusform>%1 roba del pozo: %n ficha robada.</numerusform>
            <numerusform>%1 roba del pozo: %n fichas robadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <translation>%1 pasa.</translation>
    </message>
</context>
<context>
    <name>dominoes::SessionKeeper</name>
    <message>
        <source>The saved game could not be restored, so a new game has been dealt.</source>
        <translation>No se ha podido recuperar la partida guardada, así que se ha repartido una nueva.</translation>
    </message>
    <message>
        <source>The saved statistics could not be read, so they start again from zero.</source>
        <translation>No se han podido leer las estadísticas guardadas, así que empiezan de nuevo desde cero.</translation>
    </message>
    <message>
        <source>Dominoes</source>
        <translation>Dominó</translation>
    </message>
    <message>
        <source>The saved game cannot be read (%1), so it is left as it is, a new game has been dealt, and this game will not be kept.</source>
        <translation>La partida guardada no se puede leer (%1), así que se deja como está, se ha repartido una partida nueva y esta partida no se guardará.</translation>
    </message>
    <message>
        <source>The saved statistics cannot be read (%1), so they are left as they are and nothing is counted while the program runs.</source>
        <translation>Las estadísticas guardadas no se pueden leer (%1), así que se dejan como están y no se cuenta nada mientras el programa esté abierto.</translation>
    </message>
    <message>
        <source>The saved options cannot be read (%1), so they are left as they are and the usual options are in force.</source>
        <translation>Las opciones guardadas no se pueden leer (%1), así que se dejan como están y rigen las opciones habituales.</translation>
    </message>
    <message>
        <source>Another copy of Dominoes is running, so the game, the statistics and the options of this copy will not be kept.</source>
        <translation>Ya hay otra copia de Dominó abierta, así que la partida, las estadísticas y las opciones de esta copia no se guardarán.</translation>
    </message>
    <message>
        <source>The lock of the kept files cannot be taken (%1), so the game, the statistics and the options of this copy will not be kept.</source>
        <translation>No se puede tomar el bloqueo de los archivos guardados (%1), así que la partida, las estadísticas y las opciones de esta copia no se guardarán.</translation>
    </message>
    <message>
        <source>No home folder is known, so the game, the statistics and the options of this copy will not be kept.</source>
        <translation>No se conoce ninguna carpeta personal, así que la partida, las estadísticas y las opciones de esta copia no se guardarán.</translation>
    </message>
    <message>
        <source>The game cannot be kept right now (%1); play goes on.</source>
        <translation>La partida no se puede guardar ahora (%1); el juego sigue.</translation>
    </message>
    <message>
        <source>The statistics cannot be kept right now (%1); play goes on.</source>
        <translation>Las estadísticas no se pueden guardar ahora (%1); el juego sigue.</translation>
    </message>
    <message>
        <source>The options cannot be kept right now (%1); play goes on.</source>
        <translation>Las opciones no se pueden guardar ahora (%1); el juego sigue.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>sin permiso</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the system refused</source>
        <translation>el sistema lo ha rechazado</translation>
    </message>
</context>
<context>
    <name>dominoes::SoundMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>Sound &amp;Volume</source>
        <translation>&amp;Volumen del sonido</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>&amp;Bajo</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Alto</translation>
    </message>
</context>
<context>
    <name>dominoes::SplashWindow</name>
    <message>
        <source>Dominoes</source>
        <translation>Dominó</translation>
    </message>
    <message>
        <source>Match the pips to win</source>
        <translation>Empareja los puntos y gana</translation>
    </message>
</context>
<context>
    <name>dominoes::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Restablecer...</translation>
    </message>
    <message>
        <source>A game counts when it ends, under the version and skill in force then. Games left with New are not counted. A tie is played but neither won nor lost, and ends a winning streak. Master&apos;s plays: the share of your plays, where you had a choice, that were the play the Master would have made from your seat; in all games, and in the last 20.</source>
        <translation>Una partida se cuenta al terminar, con la versión y el nivel que estén activos en ese momento. Las partidas abandonadas con Nueva partida no se cuentan. Un empate cuenta como jugada, pero ni como ganada ni como perdida, y corta la racha de victorias. Jugadas como el Maestro: la parte de tus jugadas, cuando podías elegir, que fueron la jugada que el Maestro habría hecho desde tu sitio; en todas las partidas y en las últimas 20.</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Mesa:</translation>
    </message>
    <message>
        <source>Your rating moves after every match of two players against the rating of the skill you played (%1). It starts at %2; a win against a skill rated like you adds %3 points.</source>
        <translation>Tu puntuación cambia tras cada ronda de dos jugadores según la puntuación del nivel contra el que jugaste (%1). Empieza en %2; una victoria contra un nivel puntuado como tú suma %3 puntos.</translation>
    </message>
</context>
<context>
    <name>dominoes::TableSurface</name>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Pasar</translation>
    </message>
    <message>
        <source>Bone Yard</source>
        <translation>El pozo</translation>
    </message>
    <message>
        <source>Computer&apos;s Dominoes</source>
        <translation>Fichas del ordenador</translation>
    </message>
    <message>
        <source>Your Dominoes</source>
        <translation>Tus fichas</translation>
    </message>
    <message>
        <source>Match Score</source>
        <translation>Puntos ronda</translation>
    </message>
    <message>
        <source>Computer&apos;s</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Puntos totales</translation>
    </message>
</context>
<context>
    <name>dominoes::TableWindow</name>
    <message>
        <source>Dominoes</source>
        <translation>Dominó</translation>
    </message>
    <message>
        <source>Scroll the table across</source>
        <translation>Desplazar la mesa en horizontal</translation>
    </message>
    <message>
        <source>Scroll the table up and down</source>
        <translation>Desplazar la mesa en vertical</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>P&amp;ista</translation>
    </message>
    <message>
        <source>Draw from the &amp;Bone Yard</source>
        <translation>Ro&amp;bar del pozo</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Pasar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Skill Level</source>
        <translation>Nivel de juego</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Principiante</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experto</translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation>&amp;Maestro</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Reparto</translation>
    </message>
    <message>
        <source>&amp;5 Dominoes</source>
        <translation>&amp;5 fichas</translation>
    </message>
    <message>
        <source>&amp;7 Dominoes</source>
        <translation>&amp;7 fichas</translation>
    </message>
    <message>
        <source>&amp;9 Dominoes</source>
        <translation>&amp;9 fichas</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>&amp;Animar jugadas</translation>
    </message>
    <message>
        <source>Show &amp;Playable Dominoes</source>
        <translation>Mostrar fichas &amp;jugables</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;High Contrast Tiles</source>
        <translation>Fichas de alto &amp;contraste</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
    <message>
        <source>Show &amp;Chances</source>
        <translation>Mostrar &amp;probabilidades</translation>
    </message>
    <message>
        <source>Re&amp;view Match...</source>
        <translation>Re&amp;visar ronda...</translation>
    </message>
    <message>
        <source>&amp;Fit Layout</source>
        <translation>A&amp;justar a la vista</translation>
    </message>
    <message>
        <source>Table &amp;Style</source>
        <translation>&amp;Estilo de la mesa</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>&amp;Felt</source>
        <translation>&amp;Fieltro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
    </message>
    <message>
        <source>Tell &amp;Routine News in the Status Line</source>
        <translation>&amp;Noticias de rutina en la línea de estado</translation>
    </message>
    <message>
        <source>Deal &amp;Fingerprint...</source>
        <translation>&amp;Huella del reparto...</translation>
    </message>
    <message>
        <source>&amp;Adept</source>
        <translation>&amp;Adepto</translation>
    </message>
    <message>
        <source>&amp;Veteran</source>
        <translation>&amp;Veterano</translation>
    </message>
    <message>
        <source>&amp;Champion</source>
        <translation>&amp;Campeón</translation>
    </message>
    <message>
        <source>Adaptive S&amp;kill</source>
        <translation>Nivel a&amp;daptativo</translation>
    </message>
</context>
</TS>
