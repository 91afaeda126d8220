<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>blank</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>one</source>
        <translation>um</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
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
        <translation>carroça de %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Face-down domino %1</source>
        <translation>Pedra virada para baixo %1</translation>
    </message>
    <message>
        <source>Computer&apos;s domino %1</source>
        <translation>Pedra %1 do computador</translation>
    </message>
    <message>
        <source>Computer&apos;s domino %1: %2</source>
        <translation>Pedra %1 do computador: %2</translation>
    </message>
    <message>
        <source>Bone yard, %1 left</source>
        <translation>Monte, restam %1</translation>
    </message>
    <message>
        <source>Computer&apos;s match score %1</source>
        <translation>Placar parcial do computador: %1</translation>
    </message>
    <message>
        <source>Your match score %1</source>
        <translation>Seu placar parcial: %1</translation>
    </message>
    <message>
        <source>Computer&apos;s total score %1</source>
        <translation>Placar total do computador: %1</translation>
    </message>
    <message>
        <source>Your total score %1</source>
        <translation>Seu placar total: %1</translation>
    </message>
    <message>
        <source>Fits</source>
        <translation>Encaixa</translation>
    </message>
    <message>
        <source>Hint: play this one</source>
        <translation>Dica: jogue esta</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Área de jogo</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>lands at column %1, row %2</source>
        <translation>fica na coluna %1, linha %2</translation>
    </message>
    <message>
        <source>%1 to win the game</source>
        <translation>%1 de chance de ganhar o jogo</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1, lying</source>
        <translation>%1, deitada</translation>
    </message>
    <message>
        <source>%1, upright</source>
        <translation>%1, em pé</translation>
    </message>
    <message>
        <source>%1, open on one end</source>
        <translation>%1, aberta em uma ponta</translation>
    </message>
    <message>
        <source>%1, open on both ends</source>
        <translation>%1, aberta nas duas pontas</translation>
    </message>
    <message>
        <source>%1, open on %2 ends</source>
        <translation>%1, aberta em %2 pontas</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Coluna %1, linha %2: %3</translation>
    </message>
    <message>
        <source>%1, the last tile laid.</source>
        <translation>%1, a última pedra jogada.</translation>
    </message>
    <message>
        <source>%1. Last tile laid: column %2, row %3.</source>
        <translation>%1. Última pedra jogada: coluna %2, linha %3.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message numerus="yes">
        <source>%1 Left</source>
        <translation>
            <numerusform>%1 resta</numerusform>
            <numerusform>%1 restam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1  Left</source>
        <translation>
            <numerusform> %1  resta</numerusform>
            <numerusform> %1  restam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  Left</source>
        <translation>
            <numerusform>%1  resta</numerusform>
            <numerusform>%1  restam</numerusform>
        </translation>
    </message>
    <message>
        <source>Select 5 Dominoes by Clicking the Mouse on a Domino</source>
        <translation>Escolha 5 pedras clicando com o mouse em uma pedra</translation>
    </message>
    <message>
        <source>Select 7 Dominoes by Clicking the Mouse on a Domino</source>
        <translation>Escolha 7 pedras clicando com o mouse em uma pedra</translation>
    </message>
    <message>
        <source>Select 9 Dominoes by Clicking the Mouse on a Domino</source>
        <translation>Escolha 9 pedras clicando com o mouse em uma pedra</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Sinto muito!</translation>
    </message>
    <message>
        <source>Highest Double Goes First</source>
        <translation>Sai a maior carroça</translation>
    </message>
    <message>
        <source>Player Starts the Game</source>
        <translation>Você começa</translation>
    </message>
    <message>
        <source>Illegal Move</source>
        <translation>Jogada inválida</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Domino Can&apos;t Be Played</source>
        <translation>Esta pedra não pode ser jogada</translation>
    </message>
    <message>
        <source>Draw Pile Is Empty</source>
        <translation>O monte está vazio</translation>
    </message>
    <message>
        <source>Can&apos;t Play</source>
        <translation>Não é possível jogar</translation>
    </message>
    <message>
        <source>Match Is Over</source>
        <translation>Fim da rodada</translation>
    </message>
    <message>
        <source>Can&apos;t Play, Match Is Over</source>
        <translation>Jogo trancado, fim da rodada</translation>
    </message>
    <message>
        <source>Game Is Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>About Dominoes</source>
        <translation>Sobre o Dominó</translation>
    </message>
    <message>
        <source>Dedication</source>
        <translation>Dedicatória</translation>
    </message>
    <message>
        <source>There were no double dominoes selected, draw again!</source>
        <translation>Ninguém pegou carroça; escolham as pedras de novo!</translation>
    </message>
    <message>
        <source>You drew the highest double, Computer played, it&apos;s your turn.</source>
        <translation>Você tirou a maior carroça e o computador já jogou; agora é a sua vez.</translation>
    </message>
    <message>
        <source>The Computer drew the highest double, now it&apos;s your turn.</source>
        <translation>O computador tirou a maior carroça; agora é a sua vez.</translation>
    </message>
    <message>
        <source>Select the domino you want to play by clicking once on the domino.</source>
        <translation>Escolha a pedra que você quer jogar clicando uma vez nela.</translation>
    </message>
    <message>
        <source>Try another location!</source>
        <translation>Tente outro lugar!</translation>
    </message>
    <message>
        <source>Click on the area first, then the domino.</source>
        <translation>Clique primeiro no lugar da mesa, depois na pedra.</translation>
    </message>
    <message>
        <source>Select a domino that can be played or go to the Draw Pile.</source>
        <translation>Escolha uma pedra que possa ser jogada ou vá ao monte.</translation>
    </message>
    <message>
        <source>All dominoes have been drawn!</source>
        <translation>Todas as pedras do monte já foram compradas!</translation>
    </message>
    <message>
        <source>Computer Drew Last Domino!</source>
        <translation>O computador comprou a última pedra!</translation>
    </message>
    <message>
        <source>Computer Must Pass!</source>
        <translation>O computador tem que passar!</translation>
    </message>
    <message>
        <source>       You Win!</source>
        <translation>       Você ganhou!</translation>
    </message>
    <message>
        <source> Computer Wins!</source>
        <translation> O computador ganhou!</translation>
    </message>
    <message>
        <source>The player with the least points wins the difference of the opponent&apos;s points!</source>
        <translation>Quem tiver menos pontos ganha a diferença entre os seus pontos e os do adversário!</translation>
    </message>
    <message numerus="yes">
        <source>Computer has %1 points.</source>
        <translation>
            <numerusform>O computador tem %1 ponto.</numerusform>
            <numerusform>O computador tem %1 pontos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %1 points.</source>
        <translation>
            <numerusform>Você tem %1 ponto.</numerusform>
            <numerusform>Você tem %1 pontos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a Tie, you both have %1 points.</source>
        <translation>
            <numerusform>Empate: vocês dois têm %1 ponto.</numerusform>
            <numerusform>Empate: vocês dois têm %1 pontos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dominoes: one player against the computer with a double-six set, in three versions of the game. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Dominó: um jogador contra o computador, com um jogo de 28 pedras (do branco à carroça de seis), em três versões do jogo. Software livre sob a Licença Pública Geral GNU, versão 3 ou posterior.</translation>
    </message>
    <message>
        <source>For everyone who ever shuffled a set of dominoes on a kitchen table.</source>
        <translation>Para todos que um dia embaralharam as pedras de um dominó numa mesa de cozinha.</translation>
    </message>
    <message>
        <source>You drew the highest double, the others played, it&apos;s your turn.</source>
        <translation>Você tirou a maior carroça e os outros já jogaram; agora é a sua vez.</translation>
    </message>
    <message>
        <source>Right drew the highest double, now it&apos;s your turn.</source>
        <translation>O da direita tirou a maior carroça; agora é a sua vez.</translation>
    </message>
    <message>
        <source>Across drew the highest double, now it&apos;s your turn.</source>
        <translation>O da frente tirou a maior carroça; agora é a sua vez.</translation>
    </message>
    <message>
        <source>Left drew the highest double, now it&apos;s your turn.</source>
        <translation>O da esquerda tirou a maior carroça; agora é a sua vez.</translation>
    </message>
    <message>
        <source>Right Drew Last Domino!</source>
        <translation>O da direita comprou a última pedra!</translation>
    </message>
    <message>
        <source>Across Drew Last Domino!</source>
        <translation>O da frente comprou a última pedra!</translation>
    </message>
    <message>
        <source>Left Drew Last Domino!</source>
        <translation>O da esquerda comprou a última pedra!</translation>
    </message>
    <message>
        <source>Right Must Pass!</source>
        <translation>O da direita tem que passar!</translation>
    </message>
    <message>
        <source>Across Must Pass!</source>
        <translation>O da frente tem que passar!</translation>
    </message>
    <message>
        <source>Left Must Pass!</source>
        <translation>O da esquerda tem que passar!</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Você ganhou!</translation>
    </message>
    <message>
        <source>Right wins!</source>
        <translation>O da direita ganhou!</translation>
    </message>
    <message>
        <source>Across wins!</source>
        <translation>O da frente ganhou!</translation>
    </message>
    <message>
        <source>Left wins!</source>
        <translation>O da esquerda ganhou!</translation>
    </message>
    <message>
        <source>Your team wins!</source>
        <translation>Sua dupla ganhou!</translation>
    </message>
    <message>
        <source>The other team wins!</source>
        <translation>A outra dupla ganhou!</translation>
    </message>
    <message numerus="yes">
        <source>Right has %1 points.</source>
        <translation>
            <numerusform>O da direita tem %1 ponto.</numerusform>
            <numerusform>O da direita tem %1 pontos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Across has %1 points.</source>
        <translation>
            <numerusform>O da frente tem %1 ponto.</numerusform>
            <numerusform>O da frente tem %1 pontos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left has %1 points.</source>
        <translation>
            <numerusform>O da esquerda tem %1 ponto.</numerusform>
            <numerusform>O da esquerda tem %1 pontos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your team has %1 points.</source>
        <translation>
            <numerusform>Sua dupla tem %1 ponto.</numerusform>
            <numerusform>Sua dupla tem %1 pontos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The other team has %1 points.</source>
        <translation>
            <numerusform>A outra dupla tem %1 ponto.</numerusform>
            <numerusform>A outra dupla tem %1 pontos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a Tie at %1 points.</source>
        <translation>
            <numerusform>Empate com %1 ponto.</numerusform>
            <numerusform>Empate com %1 pontos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FairnessWords</name>
    <message>
        <source>Deal %1</source>
        <translation>Distribuição %1</translation>
    </message>
    <message>
        <source>Deal fingerprint %1</source>
        <translation>Impressão digital da distribuição %1</translation>
    </message>
    <message>
        <source>Deal fingerprint %1, shown before the first pick; Game, Deal Fingerprint... reveals the deal it committed to.</source>
        <translation>Impressão digital da distribuição %1, mostrada antes da primeira escolha; Jogo, Impressão digital da distribuição... revela a distribuição que ela fixava.</translation>
    </message>
    <message>
        <source>The fingerprint is a SHA-256 hash of the deal: a secret of its own and the order of all 28 tiles as they lie face down. It is shown before your first pick. Once the match has ended, the deal is revealed here, and anyone can hash it again and compare. The same fingerprint proves that the deal was fixed before you picked and that nothing rearranged it afterwards. It does not prove that the computer never looks at your hand: that is shown by the program&apos;s fairness tests and its open code.</source>
        <translation>A impressão digital é um hash SHA-256 da distribuição: um segredo próprio e a ordem das 28 pedras como estão viradas para baixo. Ela é mostrada antes da sua primeira escolha. Quando a rodada termina, a distribuição é revelada aqui, e qualquer pessoa pode calcular o hash de novo e comparar. A mesma impressão digital prova que a distribuição estava fixada antes da sua escolha e que nada a reordenou depois. Ela não prova que o computador nunca olha a sua mão: isso é mostrado pelos testes de jogo limpo do programa e pelo seu código aberto.</translation>
    </message>
    <message>
        <source>This deal was dealt by an earlier version, which kept no fingerprint. The next deal has one.</source>
        <translation>Esta distribuição foi feita por uma versão anterior, que não guardava impressão digital. A próxima distribuição terá uma.</translation>
    </message>
    <message>
        <source>No match has ended yet. Once one ends, its deal is revealed here, so that you can check it against the fingerprint shown before you picked.</source>
        <translation>Nenhuma rodada terminou ainda. Quando uma terminar, a distribuição dela será revelada aqui, para que você a confira com a impressão digital mostrada antes da sua escolha.</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>OptionWords</name>
    <message numerus="yes">
        <source>%1 · %2 · %n dominoes</source>
        <translation>
            <numerusform>%1 · %2 · %n pedra</numerusform>
            <numerusform>%1 · %2 · %n pedras</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from now on; the game&apos;s scores carry on.</source>
        <translation>%1 a partir de agora; os pontos do jogo continuam.</translation>
    </message>
    <message>
        <source>%1 from now on.</source>
        <translation>%1 a partir de agora.</translation>
    </message>
    <message>
        <source>The computer plays as %1 from its next turn.</source>
        <translation>O computador joga como %1 a partir da próxima vez.</translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes a hand, from this pick on.</source>
        <translation>
            <numerusform>%n pedra por mão, a partir desta escolha.</numerusform>
            <numerusform>%n pedras por mão, a partir desta escolha.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes a hand from the next deal.</source>
        <translation>
            <numerusform>%n pedra por mão a partir da próxima distribuição.</numerusform>
            <numerusform>%n pedras por mão a partir da próxima distribuição.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, adaptive</source>
        <translation>%1, adaptativo</translation>
    </message>
    <message>
        <source>Two matches won in a row: the computer moves up to %1.</source>
        <translation>Duas rodadas ganhas seguidas: o computador sobe para %1.</translation>
    </message>
    <message>
        <source>Two matches lost in a row: the computer moves down to %1.</source>
        <translation>Duas rodadas perdidas seguidas: o computador desce para %1.</translation>
    </message>
    <message>
        <source>Adaptive Skill: the computer moves a step up after you win two matches in a row, and a step down after you lose two.</source>
        <translation>Nível adaptativo: o computador sobe um degrau quando você ganha duas rodadas seguidas, e desce um quando você perde duas.</translation>
    </message>
    <message>
        <source>Adaptive Skill is off: the computer stays at %1.</source>
        <translation>Nível adaptativo desligado: o computador fica em %1.</translation>
    </message>
</context>
<context>
    <name>PlaceWords</name>
    <message>
        <source>to the right of %1</source>
        <translation>à direita de %1</translation>
    </message>
    <message>
        <source>to the left of %1</source>
        <translation>à esquerda de %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>acima de %1</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>abaixo de %1</translation>
    </message>
</context>
<context>
    <name>SeatWords</name>
    <message>
        <source>You</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>Você</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Across</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>a seat&apos;s name on its plate</comment>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the subject of a sentence</comment>
        <translation>Você</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the subject of a sentence</comment>
        <translation>O da direita</translation>
    </message>
    <message>
        <source>Across</source>
        <comment>the subject of a sentence</comment>
        <translation>O da frente</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>the subject of a sentence</comment>
        <translation>O da esquerda</translation>
    </message>
    <message>
        <source>your partner</source>
        <translation>seu parceiro</translation>
    </message>
    <message>
        <source>other team</source>
        <translation>outra dupla</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Sua dupla</translation>
    </message>
    <message>
        <source>Other team</source>
        <translation>Outra dupla</translation>
    </message>
    <message>
        <source>The other team</source>
        <translation>A outra dupla</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dois jogadores</translation>
    </message>
    <message>
        <source>Three players</source>
        <translation>Três jogadores</translation>
    </message>
    <message>
        <source>Four players</source>
        <translation>Quatro jogadores</translation>
    </message>
    <message>
        <source>Partners</source>
        <translation>Duplas</translation>
    </message>
    <message>
        <source>%1, as at the table now.</source>
        <translation>%1, como na mesa agora.</translation>
    </message>
    <message>
        <source>%1 from the next new game; this game goes on as it is.</source>
        <translation>%1 a partir do próximo jogo novo; este jogo continua como está.</translation>
    </message>
    <message>
        <source>no dominoes</source>
        <translation>nenhuma pedra</translation>
    </message>
    <message>
        <source>1 domino</source>
        <translation>1 pedra</translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes</source>
        <translation>
            <numerusform>%n pedra</numerusform>
            <numerusform>%n pedras</numerusform>
        </translation>
    </message>
    <message>
        <source>passed</source>
        <translation>passou</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>a vez dele</translation>
    </message>
    <message>
        <source>your turn</source>
        <translation>sua vez</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 drew a domino, laid %2 and scores %3.</source>
        <translation>%1 comprou uma pedra, jogou %2 e marca %3 pontos.</translation>
    </message>
    <message>
        <source>%1 drew a domino and laid %2.</source>
        <translation>%1 comprou uma pedra e jogou %2.</translation>
    </message>
    <message>
        <source>%1 drew a domino and passed.</source>
        <translation>%1 comprou uma pedra e passou.</translation>
    </message>
    <message>
        <source>%1 drew a domino.</source>
        <translation>%1 comprou uma pedra.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes, laid %3 and scores %4.</source>
        <translation>%1 comprou %2 pedras, jogou %3 e marca %4 pontos.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes and laid %3.</source>
        <translation>%1 comprou %2 pedras e jogou %3.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes and passed.</source>
        <translation>%1 comprou %2 pedras e passou.</translation>
    </message>
    <message>
        <source>%1 drew %2 dominoes.</source>
        <translation>%1 comprou %2 pedras.</translation>
    </message>
    <message>
        <source>%1 laid %2 and scores %3.</source>
        <translation>%1 jogou %2 e marca %3 pontos.</translation>
    </message>
    <message>
        <source>%1 laid %2.</source>
        <translation>%1 jogou %2.</translation>
    </message>
    <message>
        <source>%1 passed.</source>
        <translation>%1 passou.</translation>
    </message>
    <message>
        <source>%1 held %2 (1 pip).</source>
        <translation>%1 ficou com %2 (1 ponto).</translation>
    </message>
    <message numerus="yes">
        <source>%1 held %2 (%n pips).</source>
        <translation>
            <numerusform>%1 ficou com %2 (%n ponto).</numerusform>
            <numerusform>%1 ficou com %2 (%n pontos).</numerusform>
        </translation>
    </message>
    <message>
        <source>You won the match and score %1.</source>
        <translation>Você ganhou a rodada; pontos marcados: %1.</translation>
    </message>
    <message>
        <source>%1 won the match and scores %2.</source>
        <translation>%1 ganhou a rodada; pontos marcados: %2.</translation>
    </message>
    <message>
        <source>You score %1.</source>
        <translation>Você marca %1 pontos.</translation>
    </message>
    <message>
        <source>%1 scores %2.</source>
        <translation>%1 marca %2 pontos.</translation>
    </message>
    <message>
        <source>You won the game with %1 points.</source>
        <translation>Você ganhou o jogo com %1 pontos.</translation>
    </message>
    <message>
        <source>%1 won the game with %2 points.</source>
        <translation>%1 ganhou o jogo com %2 pontos.</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Rodada</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Scores: %1</source>
        <translation>Placar: %1</translation>
    </message>
    <message>
        <source>%1, match %2, total %3</source>
        <translation>%1, rodada %2, total %3</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Beginner</source>
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mestre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jogados</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganhos</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidos</translation>
    </message>
    <message>
        <source>Won %</source>
        <translation>% ganhos</translation>
    </message>
    <message>
        <source>Best margin</source>
        <translation>Maior margem</translation>
    </message>
    <message>
        <source>Average margin</source>
        <translation>Margem média</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Maior sequência</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Rodadas ganhas</translation>
    </message>
    <message>
        <source>With hints</source>
        <translation>Com dicas</translation>
    </message>
    <message>
        <source>With undo</source>
        <translation>Com desfazer</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Zerar estatísticas</translation>
    </message>
    <message>
        <source>Set every count back to zero?</source>
        <translation>Voltar todas as contagens a zero?</translation>
    </message>
    <message>
        <source>Master&apos;s plays %</source>
        <translation>% de jogadas do Mestre</translation>
    </message>
    <message>
        <source>Master&apos;s plays %, last 20</source>
        <translation>% de jogadas do Mestre, últimas 20</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 (%n matches)</source>
        <translation>
            <numerusform>%1 %2 (%n rodada)</numerusform>
            <numerusform>%1 %2 (%n rodadas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Your rating: %1.</source>
        <translation>Sua pontuação: %1.</translation>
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
        <translation>Campeão</translation>
    </message>
</context>
<context>
    <name>StatusNarrator</name>
    <message>
        <source>Computer drew a domino, laid %1 and scores %2.</source>
        <translation>O computador comprou uma pedra, jogou %1 e marca %2 pontos.</translation>
    </message>
    <message>
        <source>Computer drew a domino and laid %1.</source>
        <translation>O computador comprou uma pedra e jogou %1.</translation>
    </message>
    <message>
        <source>Computer drew a domino and passed.</source>
        <translation>O computador comprou uma pedra e passou.</translation>
    </message>
    <message>
        <source>Computer drew a domino.</source>
        <translation>O computador comprou uma pedra.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes, laid %2 and scores %3.</source>
        <translation>O computador comprou %1 pedras, jogou %2 e marca %3 pontos.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes and laid %2.</source>
        <translation>O computador comprou %1 pedras e jogou %2.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes and passed.</source>
        <translation>O computador comprou %1 pedras e passou.</translation>
    </message>
    <message>
        <source>Computer drew %1 dominoes.</source>
        <translation>O computador comprou %1 pedras.</translation>
    </message>
    <message>
        <source>Computer laid %1 and scores %2.</source>
        <translation>O computador jogou %1 e marca %2 pontos.</translation>
    </message>
    <message>
        <source>Computer laid %1.</source>
        <translation>O computador jogou %1.</translation>
    </message>
    <message>
        <source>Computer passed.</source>
        <translation>O computador passou.</translation>
    </message>
    <message>
        <source>You won the game, %1 to %2.</source>
        <translation>Você ganhou o jogo por %1 a %2.</translation>
    </message>
    <message>
        <source>Computer won the game, %1 to %2.</source>
        <translation>O computador ganhou o jogo por %1 a %2.</translation>
    </message>
    <message>
        <source>The game is a tie at %1 points.</source>
        <translation>O jogo terminou empatado em %1 pontos.</translation>
    </message>
    <message>
        <source>You won the match and score %1.</source>
        <translation>Você ganhou a rodada; pontos marcados: %1.</translation>
    </message>
    <message>
        <source>Computer won the match and scores %1.</source>
        <translation>O computador ganhou a rodada; pontos marcados: %1.</translation>
    </message>
    <message>
        <source>The match is blocked and nobody scores.</source>
        <translation>A rodada trancou e ninguém marca pontos.</translation>
    </message>
    <message>
        <source>Pick your dominoes face down.</source>
        <translation>Escolha suas pedras entre as viradas para baixo.</translation>
    </message>
    <message>
        <source>Your turn: choose a domino to open the match.</source>
        <translation>Sua vez: escolha uma pedra para abrir a rodada.</translation>
    </message>
    <message>
        <source>Choose a domino of your hand for this end.</source>
        <translation>Escolha uma pedra da sua mão para esta ponta.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Sua vez.</translation>
    </message>
    <message>
        <source>Move taken back.</source>
        <translation>Jogada desfeita.</translation>
    </message>
    <message>
        <source>You drew %1.</source>
        <translation>Você comprou %1.</translation>
    </message>
    <message>
        <source>You laid %1 at column %2, row %3.</source>
        <translation>Você jogou %1 na coluna %2, linha %3.</translation>
    </message>
    <message>
        <source>You took %1.</source>
        <translation>Você pegou %1.</translation>
    </message>
    <message numerus="yes">
        <source>Computer held %1 (%n pips).</source>
        <translation>
            <numerusform>O computador ainda tinha %1 (%n ponto).</numerusform>
            <numerusform>O computador ainda tinha %1 (%n pontos).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You held %1 (%n pips).</source>
        <translation>
            <numerusform>Você ainda tinha %1 (%n ponto).</numerusform>
            <numerusform>Você ainda tinha %1 (%n pontos).</numerusform>
        </translation>
    </message>
    <message>
        <source>Computer held %1 (1 pip).</source>
        <translation>O computador ainda tinha %1 (1 ponto).</translation>
    </message>
    <message>
        <source>You held %1 (1 pip).</source>
        <translation>Você ainda tinha %1 (1 ponto).</translation>
    </message>
    <message>
        <source>The bone yard is empty.</source>
        <translation>O monte está vazio.</translation>
    </message>
    <message>
        <source>1 domino left in the bone yard.</source>
        <translation>Resta 1 pedra no monte.</translation>
    </message>
    <message numerus="yes">
        <source>%n dominoes left in the bone yard.</source>
        <translation>
            <numerusform>Resta %n pedra no monte.</numerusform>
            <numerusform>Restam %n pedras no monte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move made again.</source>
        <translation>Jogada refeita.</translation>
    </message>
    <message>
        <source>You passed.</source>
        <translation>Você passou.</translation>
    </message>
    <message>
        <source>You score %1.</source>
        <translation>Você marca %1 pontos.</translation>
    </message>
    <message>
        <source>Computer scores %1.</source>
        <translation>O computador marca %1 pontos.</translation>
    </message>
    <message>
        <source>You laid %1.</source>
        <translation>Você jogou %1.</translation>
    </message>
    <message>
        <source>You opened with %1 and score %2.</source>
        <translation>Você abriu com %1 e marca %2 pontos.</translation>
    </message>
    <message>
        <source>You opened with %1.</source>
        <translation>Você abriu com %1.</translation>
    </message>
    <message>
        <source>You laid %1 at column %2, row %3 and score %4.</source>
        <translation>Você jogou %1 na coluna %2, linha %3 e marca %4 pontos.</translation>
    </message>
    <message>
        <source>You laid %1 and score %2.</source>
        <translation>Você jogou %1 e marca %2 pontos.</translation>
    </message>
</context>
<context>
    <name>Versions</name>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clássico</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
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
        <translation>&amp;Ponta a Ponta</translation>
    </message>
    <message>
        <source>End to End</source>
        <translation>Ponta a Ponta</translation>
    </message>
</context>
<context>
    <name>dominoes::ClickController</name>
    <message>
        <source>Hint: pick any face-down domino; they are all alike from above.</source>
        <translation>Dica: escolha qualquer pedra virada para baixo; vistas de cima, são todas iguais.</translation>
    </message>
    <message>
        <source>Hint: open the match with %1.</source>
        <translation>Dica: abra a rodada com %1.</translation>
    </message>
    <message>
        <source>Hint: no domino of yours fits; draw from the bone yard.</source>
        <translation>Dica: nenhuma pedra sua encaixa; compre do monte.</translation>
    </message>
    <message>
        <source>Hint: no domino of yours fits; pass.</source>
        <translation>Dica: nenhuma pedra sua encaixa; passe.</translation>
    </message>
    <message>
        <source>Your hand holds no domino at place %1.</source>
        <translation>Sua mão não tem pedra na posição %1.</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game (best); it scores %4.</source>
        <translation>Dica: jogue %1 junto à %2, %3 de chance de ganhar o jogo (a melhor); ela marca %4 pontos.</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game; it scores %4.</source>
        <translation>Dica: jogue %1 junto à %2, %3 de chance de ganhar o jogo; ela marca %4 pontos.</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game (best).</source>
        <translation>Dica: jogue %1 junto à %2, %3 de chance de ganhar o jogo (a melhor).</translation>
    </message>
    <message>
        <source>Hint: lay %1 against %2, %3 to win the game.</source>
        <translation>Dica: jogue %1 junto à %2, %3 de chance de ganhar o jogo.</translation>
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
        <translation>Impressão digital da distribuição</translation>
    </message>
    <message>
        <source>The deal in play</source>
        <translation>A distribuição em jogo</translation>
    </message>
    <message>
        <source>Its fingerprint, fixed before the first pick:</source>
        <translation>Sua impressão digital, fixada antes da primeira escolha:</translation>
    </message>
    <message>
        <source>Fingerprint of the deal in play</source>
        <translation>Impressão digital da distribuição em jogo</translation>
    </message>
    <message>
        <source>The last match that ended</source>
        <translation>A última rodada terminada</translation>
    </message>
    <message>
        <source>The fingerprint shown before its first pick:</source>
        <translation>A impressão digital mostrada antes da primeira escolha dela:</translation>
    </message>
    <message>
        <source>Fingerprint of the last match</source>
        <translation>Impressão digital da última rodada</translation>
    </message>
    <message>
        <source>What it committed to: the deal&apos;s secret, a colon, then its 28 tiles in the order they lay face down:</source>
        <translation>O que ela fixava: o segredo da distribuição, dois-pontos e depois as 28 pedras na ordem em que estavam viradas para baixo:</translation>
    </message>
    <message>
        <source>The deal of the last match</source>
        <translation>A distribuição da última rodada</translation>
    </message>
    <message>
        <source>Check it in a terminal with this program, or with sha256sum:</source>
        <translation>Confira em um terminal com este programa, ou com sha256sum:</translation>
    </message>
    <message>
        <source>Command that checks the deal</source>
        <translation>Comando que confere a distribuição</translation>
    </message>
    <message>
        <source>Command that hashes the deal</source>
        <translation>Comando que calcula o hash da distribuição</translation>
    </message>
</context>
<context>
    <name>dominoes::HelpWindow</name>
    <message>
        <source>Dominoes Help</source>
        <translation>Ajuda do Dominó</translation>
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
        <translation>Embaralhando as pedras . . .</translation>
    </message>
</context>
<context>
    <name>dominoes::PlayersMenu</name>
    <message>
        <source>Pla&amp;yers</source>
        <translation>Jo&amp;gadores</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Dois</translation>
    </message>
    <message>
        <source>T&amp;hree</source>
        <translation>&amp;Três</translation>
    </message>
    <message>
        <source>&amp;Four</source>
        <translation>&amp;Quatro</translation>
    </message>
    <message>
        <source>&amp;Partners</source>
        <translation>D&amp;uplas</translation>
    </message>
</context>
<context>
    <name>dominoes::ReviewWindow</name>
    <message>
        <source>Review Match</source>
        <translation>Rever rodada</translation>
    </message>
    <message>
        <source>The Master weighs each of your plays from what you could see then: your hand, the board and the draws and passes, never the computer&apos;s hand.</source>
        <translation>O Mestre avalia cada jogada sua pelo que você podia ver naquele momento: sua mão, a mesa, as compras e os passes, nunca a mão do computador.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Lances</translation>
    </message>
    <message>
        <source>Plays weighed</source>
        <translation>Jogadas avaliadas</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Primeira</translation>
    </message>
    <message>
        <source>The first move (Home)</source>
        <translation>O primeiro lance (Home)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>The move before (Left)</source>
        <translation>O lance anterior (seta para a esquerda)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Pró&amp;xima</translation>
    </message>
    <message>
        <source>The move after (Right)</source>
        <translation>O lance seguinte (seta para a direita)</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Úl&amp;tima</translation>
    </message>
    <message>
        <source>The last move (End)</source>
        <translation>O último lance (End)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>no tiles</source>
        <translation>nenhuma pedra</translation>
    </message>
    <message>
        <source>The computer&apos;s hand: %1</source>
        <translation>Mão do computador: %1</translation>
    </message>
    <message>
        <source>Your hand: %1</source>
        <translation>Sua mão: %1</translation>
    </message>
    <message numerus="yes">
        <source>Bone yard: %n left</source>
        <translation>
            <numerusform>Monte: resta %n</numerusform>
            <numerusform>Monte: restam %n</numerusform>
        </translation>
    </message>
    <message>
        <source>You open with the %1.</source>
        <translation>Você abre com %1.</translation>
    </message>
    <message>
        <source>The computer opens with the %1.</source>
        <translation>O computador abre com %1.</translation>
    </message>
    <message numerus="yes">
        <source>Count points: %n.</source>
        <translation>
            <numerusform>Pontos contados: %n.</numerusform>
            <numerusform>Pontos contados: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>You draw from the bone yard.</source>
        <translation>Você compra do monte.</translation>
    </message>
    <message numerus="yes">
        <source>The computer draws from the bone yard: %n drawn.</source>
        <translation>
            <numerusform>O computador compra do monte: %n pedra comprada.</numerusform>
            <numerusform>O computador compra do monte: %n pedras compradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>You pass.</source>
        <translation>Você passa.</translation>
    </message>
    <message>
        <source>The computer passes.</source>
        <translation>O computador passa.</translation>
    </message>
    <message>
        <source>The match ends blocked, with equal pips: nobody scores.</source>
        <translation>A rodada termina trancada, com pontos iguais: ninguém marca.</translation>
    </message>
    <message numerus="yes">
        <source>The match ends: you win it and score %n.</source>
        <translation>
            <numerusform>Fim da rodada: você ganha e marca %n ponto.</numerusform>
            <numerusform>Fim da rodada: você ganha e marca %n pontos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The match ends: the computer wins it and scores %n.</source>
        <translation>
            <numerusform>Fim da rodada: o computador ganha e marca %n ponto.</numerusform>
            <numerusform>Fim da rodada: o computador ganha e marca %n pontos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Lance %1 de %2: %3</translation>
    </message>
    <message>
        <source>The Master is weighing this play...</source>
        <translation>O Mestre está avaliando esta jogada...</translation>
    </message>
    <message>
        <source>The Master has no opinion of this play.</source>
        <translation>O Mestre não tem opinião sobre esta jogada.</translation>
    </message>
    <message>
        <source>Your chance to win the game: %1 with the best play, %2 with this one.</source>
        <translation>Sua chance de ganhar a partida: %1 com a melhor jogada, %2 com esta.</translation>
    </message>
    <message>
        <source>The Master would play the same.</source>
        <translation>O Mestre jogaria o mesmo.</translation>
    </message>
    <message numerus="yes">
        <source>A blunder: it cost %n points of chance.</source>
        <translation>
            <numerusform>Um erro grave: custou %n ponto de chance.</numerusform>
            <numerusform>Um erro grave: custou %n pontos de chance.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A mistake: it cost %n points of chance.</source>
        <translation>
            <numerusform>Um erro: custou %n ponto de chance.</numerusform>
            <numerusform>Um erro: custou %n pontos de chance.</numerusform>
        </translation>
    </message>
    <message>
        <source>You made no play for the Master to weigh in this match.</source>
        <translation>Nesta rodada você não fez nenhuma jogada para o Mestre avaliar.</translation>
    </message>
    <message numerus="yes">
        <source>Plays weighed by the Master: %1 of %n.</source>
        <translation>
            <numerusform>Jogadas avaliadas pelo Mestre: %1 de %n.</numerusform>
            <numerusform>Jogadas avaliadas pelo Mestre: %1 de %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your plays that were the Master&apos;s choice: %1 of %n (%2).</source>
        <translation>
            <numerusform>Suas jogadas iguais à escolha do Mestre: %1 de %n (%2).</numerusform>
            <numerusform>Suas jogadas iguais à escolha do Mestre: %1 de %n (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chance lost in all, in points: %n.</source>
        <translation>
            <numerusform>Chance perdida no total: %n ponto.</numerusform>
            <numerusform>Chance perdida no total: %n pontos.</numerusform>
        </translation>
    </message>
    <message>
        <source>(blunder)</source>
        <translation>(erro grave)</translation>
    </message>
    <message>
        <source>(mistake)</source>
        <translation>(erro)</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>a pedra %1</translation>
    </message>
    <message>
        <source>the %1 at column %2, row %3</source>
        <translation>a pedra %1 na coluna %2, linha %3</translation>
    </message>
    <message>
        <source>the %1 %2 (column %3, row %4)</source>
        <translation>a pedra %1 %2 (coluna %3, linha %4)</translation>
    </message>
    <message>
        <source>You play %1.</source>
        <translation>Você joga %1.</translation>
    </message>
    <message>
        <source>The computer plays %1.</source>
        <translation>O computador joga %1.</translation>
    </message>
    <message>
        <source>The Master would play %1.</source>
        <translation>O Mestre jogaria %1.</translation>
    </message>
    <message>
        <source>%1&apos;s hand: %2</source>
        <translation>Mão de %1: %2</translation>
    </message>
    <message>
        <source>%1 opens with the %2.</source>
        <translation>%1 abre com %2.</translation>
    </message>
    <message>
        <source>%1 plays %2.</source>
        <translation>%1 joga %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 draws from the bone yard: %n drawn.</source>
        <translation>
            <numerusform>%1 compra do monte: %n pedra comprada.</numerusform>
            <numerusform>%1 compra do monte: %n pedras compradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <translation>%1 passa.</translation>
    </message>
</context>
<context>
    <name>dominoes::SessionKeeper</name>
    <message>
        <source>The saved game could not be restored, so a new game has been dealt.</source>
        <translation>Não foi possível restaurar o jogo salvo; por isso, as pedras de um novo jogo foram distribuídas.</translation>
    </message>
    <message>
        <source>The saved statistics could not be read, so they start again from zero.</source>
        <translation>Não foi possível ler as estatísticas salvas; por isso, elas recomeçam do zero.</translation>
    </message>
    <message>
        <source>Dominoes</source>
        <translation>Dominó</translation>
    </message>
    <message>
        <source>The saved game cannot be read (%1), so it is left as it is, a new game has been dealt, and this game will not be kept.</source>
        <translation>O jogo salvo não pode ser lido (%1), então ele fica como está, um novo jogo foi distribuído e este jogo não será salvo.</translation>
    </message>
    <message>
        <source>The saved statistics cannot be read (%1), so they are left as they are and nothing is counted while the program runs.</source>
        <translation>As estatísticas salvas não podem ser lidas (%1), então ficam como estão e nada é contado enquanto o programa estiver aberto.</translation>
    </message>
    <message>
        <source>The saved options cannot be read (%1), so they are left as they are and the usual options are in force.</source>
        <translation>As opções salvas não podem ser lidas (%1), então ficam como estão e valem as opções de costume.</translation>
    </message>
    <message>
        <source>Another copy of Dominoes is running, so the game, the statistics and the options of this copy will not be kept.</source>
        <translation>Outra cópia do Dominó está aberta, então o jogo, as estatísticas e as opções desta cópia não serão salvos.</translation>
    </message>
    <message>
        <source>The lock of the kept files cannot be taken (%1), so the game, the statistics and the options of this copy will not be kept.</source>
        <translation>Não é possível obter o bloqueio dos arquivos salvos (%1), então o jogo, as estatísticas e as opções desta cópia não serão salvos.</translation>
    </message>
    <message>
        <source>No home folder is known, so the game, the statistics and the options of this copy will not be kept.</source>
        <translation>Nenhuma pasta pessoal é conhecida, então o jogo, as estatísticas e as opções desta cópia não serão salvos.</translation>
    </message>
    <message>
        <source>The game cannot be kept right now (%1); play goes on.</source>
        <translation>O jogo não pode ser salvo agora (%1); a partida continua.</translation>
    </message>
    <message>
        <source>The statistics cannot be kept right now (%1); play goes on.</source>
        <translation>As estatísticas não podem ser salvas agora (%1); a partida continua.</translation>
    </message>
    <message>
        <source>The options cannot be kept right now (%1); play goes on.</source>
        <translation>As opções não podem ser salvas agora (%1); a partida continua.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>sem permissão</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the system refused</source>
        <translation>o sistema recusou</translation>
    </message>
</context>
<context>
    <name>dominoes::SoundMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>Sound &amp;Volume</source>
        <translation>&amp;Volume do som</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>&amp;Baixo</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Médio</translation>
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
        <translation>Case as pontas e ganhe</translation>
    </message>
</context>
<context>
    <name>dominoes::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Zerar...</translation>
    </message>
    <message>
        <source>A game counts when it ends, under the version and skill in force then. Games left with New are not counted. A tie is played but neither won nor lost, and ends a winning streak. Master&apos;s plays: the share of your plays, where you had a choice, that were the play the Master would have made from your seat; in all games, and in the last 20.</source>
        <translation>Um jogo é contado quando termina, na versão e no nível escolhidos naquele momento. Jogos abandonados com Novo não são contados. Um empate conta como jogado, mas nem como ganho nem como perdido, e interrompe uma sequência de vitórias. Jogadas do Mestre: a parte das suas jogadas, quando você tinha escolha, que foram a jogada que o Mestre teria feito do seu lugar; em todos os jogos e nos últimos 20.</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Mesa:</translation>
    </message>
    <message>
        <source>Your rating moves after every match of two players against the rating of the skill you played (%1). It starts at %2; a win against a skill rated like you adds %3 points.</source>
        <translation>Sua pontuação muda após cada rodada de dois jogadores conforme a pontuação do nível contra o qual você jogou (%1). Ela começa em %2; uma vitória contra um nível com a sua pontuação soma %3 pontos.</translation>
    </message>
</context>
<context>
    <name>dominoes::TableSurface</name>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passar</translation>
    </message>
    <message>
        <source>Bone Yard</source>
        <translation>Monte</translation>
    </message>
    <message>
        <source>Computer&apos;s Dominoes</source>
        <translation>Pedras do Computador</translation>
    </message>
    <message>
        <source>Your Dominoes</source>
        <translation>Suas Pedras</translation>
    </message>
    <message>
        <source>Match Score</source>
        <translation>Placar Parcial</translation>
    </message>
    <message>
        <source>Computer&apos;s</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Placar Total</translation>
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
        <translation>Rolar a mesa na horizontal</translation>
    </message>
    <message>
        <source>Scroll the table up and down</source>
        <translation>Rolar a mesa para cima e para baixo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>Draw from the &amp;Bone Yard</source>
        <translation>&amp;Comprar do monte</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Des&amp;fazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estatísticas...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Skill Level</source>
        <translation>Nível de habilidade</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Iniciante</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Especialista</translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation>&amp;Mestre</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>Pedras na &amp;mão</translation>
    </message>
    <message>
        <source>&amp;5 Dominoes</source>
        <translation>&amp;5 pedras</translation>
    </message>
    <message>
        <source>&amp;7 Dominoes</source>
        <translation>&amp;7 pedras</translation>
    </message>
    <message>
        <source>&amp;9 Dominoes</source>
        <translation>&amp;9 pedras</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>&amp;Animar jogadas</translation>
    </message>
    <message>
        <source>Show &amp;Playable Dominoes</source>
        <translation>Mostrar pedras &amp;jogáveis</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>&amp;High Contrast Tiles</source>
        <translation>Pedras em alto &amp;contraste</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Idioma do &amp;sistema</translation>
    </message>
    <message>
        <source>Show &amp;Chances</source>
        <translation>Mostrar &amp;chances</translation>
    </message>
    <message>
        <source>Re&amp;view Match...</source>
        <translation>Re&amp;ver rodada...</translation>
    </message>
    <message>
        <source>&amp;Fit Layout</source>
        <translation>A&amp;justar à tela</translation>
    </message>
    <message>
        <source>Table &amp;Style</source>
        <translation>&amp;Estilo da mesa</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clássico</translation>
    </message>
    <message>
        <source>&amp;Felt</source>
        <translation>&amp;Feltro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Escuro</translation>
    </message>
    <message>
        <source>Tell &amp;Routine News in the Status Line</source>
        <translation>&amp;Notícias de rotina na linha de estado</translation>
    </message>
    <message>
        <source>Deal &amp;Fingerprint...</source>
        <translation>&amp;Impressão digital da distribuição...</translation>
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
        <translation>&amp;Campeão</translation>
    </message>
    <message>
        <source>Adaptive S&amp;kill</source>
        <translation>Nível a&amp;daptativo</translation>
    </message>
</context>
</TS>
