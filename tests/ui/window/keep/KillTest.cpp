// The game survives a crash: the program's own start-up and play (KeepProbe, under a virtual X
// server) is killed with SIGKILL at random moments, started again on the same folders, and the
// game it takes up is each time the saved state of a completed click. Asked to end by a signal
// the session or the system sends, it ends as a close does.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <random>

namespace {

// A virtual X server for the test's processes, until the object goes.
class VirtualScreen {
public:
    VirtualScreen() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfb.isEmpty()) return;
        const QString script = QStringLiteral(
            "printf '%s\\n%s\\n' \"$DISPLAY\" \"$XAUTHORITY\" > \"$HERE/display.tmp\" && "
            "mv \"$HERE/display.tmp\" \"$HERE/display\"; i=0; "
            "while [ ! -e \"$HERE/stop\" ] && [ $i -lt 1200 ]; do sleep 0.1; i=$((i+1)); done");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HERE"), dir_.path());
        server_.setProcessEnvironment(env);
        server_.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"),
                             QStringLiteral("-screen 0 1024x768x24"), QStringLiteral("sh"),
                             QStringLiteral("-c"), script});
        QFile file(dir_.filePath(QStringLiteral("display")));
        QElapsedTimer clock;
        clock.start();
        while (!file.exists() && clock.elapsed() < 20000) QThread::msleep(20);
        if (!file.open(QIODevice::ReadOnly)) return;
        const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
        display_ = lines.value(0);
        authority_ = lines.value(1);
    }
    ~VirtualScreen() {
        QFile stop(dir_.filePath(QStringLiteral("stop")));
        (void)stop.open(QIODevice::WriteOnly);
        stop.close();
        if (!server_.waitForFinished(10000)) server_.kill();
    }
    bool Up() const { return !display_.isEmpty(); }
    void Use(QProcessEnvironment& env) const {
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("XAUTHORITY"), authority_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }

private:
    QTemporaryDir dir_;
    QProcess server_;
    QString display_;
    QString authority_;
};

QSet<QString> Logged(const QString& path) {
    QFile file(path);
    QSet<QString> lines;
    if (!file.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty()) lines.insert(QString::fromLatin1(line));
    }
    return lines;
}

// The probe's folders of its own, on a virtual X server; `log` lists the saves it made.
class KillTest : public testing::Test {
protected:
    void SetUp() override {
        if (!screen.Up()) GTEST_SKIP() << "no virtual X server (xvfb-run)";
        ASSERT_TRUE(home.isValid());
        screen.Use(env);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    }

    // What the program takes up at its next start: "file F game G resumed R picked P laid L".
    QStringList Report() {
        QProcess report;
        report.setProcessEnvironment(env);
        report.start(QStringLiteral(DOMINOES_KEEP_PROBE), {QStringLiteral("--report")});
        EXPECT_TRUE(report.waitForFinished(30000));
        return QString::fromLatin1(report.readAllStandardOutput()).simplified().split(' ');
    }

    VirtualScreen screen;
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString log = home.filePath(QStringLiteral("saves.log"));
};

TEST_F(KillTest, AfterAKillAtAnyMomentTheGameIsThatOfACompletedClick) {

    std::mt19937 random(2024);
    std::uniform_int_distribution<int> wait(150, 900);
    int resumed = 0;
    int endedByItself = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        QProcess play;
        play.setProcessEnvironment(env);
        QStringList arguments;
        if (round == 0) arguments << QStringLiteral("--seed") << QStringLiteral("5");
        arguments << QStringLiteral("--play") << log;
        play.start(QStringLiteral(DOMINOES_KEEP_PROBE), arguments);
        ASSERT_TRUE(play.waitForStarted(10000));
        // Killed once it plays, at a random moment.
        const qsizetype before = Logged(log).size();
        QElapsedTimer clock;
        clock.start();
        while (Logged(log).size() == before && clock.elapsed() < 20000) QThread::msleep(10);
        QThread::msleep(static_cast<unsigned long>(wait(random)));
        play.kill();
        ASSERT_TRUE(play.waitForFinished(10000));
        // Killed while it played; a probe that ended by itself must have ended cleanly (a
        // sanitizer's report ends it with a status), and what it saved is checked all the same.
        if (play.exitStatus() == QProcess::NormalExit) {
            EXPECT_EQ(play.exitCode(), 0) << "the probe ended by itself:\n"
                                          << play.readAllStandardError().right(4000).toStdString();
            ++endedByItself;
        }

        const QStringList words = Report();
        ASSERT_EQ(words.size(), 10) << words.join(' ').toStdString();
        const QString file = words[1];
        const QString game = words[3];
        const QSet<QString> logged = Logged(log);
        ASSERT_FALSE(logged.isEmpty());
        EXPECT_TRUE(logged.contains(file)) << "the saved game " << file.toStdString()
                                           << " is no completed click's";
        if (words[5] == QStringLiteral("1")) {
            ++resumed;
            EXPECT_EQ(game, file) << "the game taken up is not the one saved";
        }
    }
    EXPECT_GT(resumed, 4) << "most kills leave a game in progress";
    EXPECT_LE(endedByItself, 1) << "the probe plays until it is killed";
}

// Killed while the box that opens the match is up (after the fifth pick): the pick and the
// computer's opening are kept, and the game taken up is that of the click behind the box.
TEST_F(KillTest, AKillWhileAMessageBoxIsUpKeepsTheClickBehindIt) {

    QProcess play;
    play.setProcessEnvironment(env);
    play.start(QStringLiteral(DOMINOES_KEEP_PROBE),
               {QStringLiteral("--seed"), QStringLiteral("5"), QStringLiteral("--play"), log,
                QStringLiteral("--hold-box")});
    ASSERT_TRUE(play.waitForStarted(10000));
    QByteArray said;
    QElapsedTimer clock;
    clock.start();
    while (!said.contains('\n') && clock.elapsed() < 30000) {
        play.waitForReadyRead(100);
        said += play.readAllStandardOutput();
    }
    ASSERT_TRUE(said.startsWith("box Highest Double Goes First")) << said.toStdString();
    play.kill();
    ASSERT_TRUE(play.waitForFinished(10000));

    const QStringList words = Report();
    ASSERT_EQ(words.size(), 10) << words.join(' ').toStdString();
    EXPECT_EQ(words[5], QStringLiteral("1")) << "the game was taken up";
    EXPECT_EQ(words[3], words[1]) << "the game taken up is the one saved";
    // The fifth pick and the opening tile are kept: the hand is picked, the board opened.
    EXPECT_GE(words[7].toInt(), 4) << words.join(QLatin1Char(' ')).toStdString();
    EXPECT_GE(words[9].toInt(), 1) << "the opening was lost";
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> saves = file.readAll().trimmed().split('\n');
    EXPECT_EQ(QString::fromLatin1(saves.back()), words[1]) << "the last save, of the click behind the box, is on the disk";
}

// Asked to end by the session or the system (SIGTERM: a logout, a service stopped; SIGHUP: the
// terminal or the session gone), the program ends cleanly as a close of its window does, and
// keeps the table window's place, which otherwise only a click or a close keeps.
TEST_F(KillTest, AnEndSignalEndsTheProgramAsACloseDoesAndKeepsTheWindowsPlace) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const QString config = home.filePath(QStringLiteral("config-%1").arg(signal));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        QProcess play;
        play.setProcessEnvironment(env);
        // The child has the signals' usual handling, also where this test was told to ignore one.
        struct sigaction ours {};
        struct sigaction usual {};
        usual.sa_handler = SIG_DFL;
        ::sigaction(signal, &usual, &ours);
        play.start(QStringLiteral(DOMINOES_KEEP_PROBE), {QStringLiteral("--seed"), QStringLiteral("5"), QStringLiteral("--wait")});
        const bool started = play.waitForStarted(10000);
        ::sigaction(signal, &ours, nullptr);
        ASSERT_TRUE(started);
        QByteArray said;
        QElapsedTimer clock;
        clock.start();
        while (!said.contains("up\n") && clock.elapsed() < 30000) {
            play.waitForReadyRead(100);
            said += play.readAllStandardOutput();
        }
        ASSERT_TRUE(said.contains("up\n")) << said.toStdString();
        ASSERT_EQ(::kill(static_cast<pid_t>(play.processId()), signal), 0);
        ASSERT_TRUE(play.waitForFinished(20000));
        EXPECT_EQ(play.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
        EXPECT_EQ(play.exitCode(), 0) << play.readAllStandardError().right(4000).toStdString();
        QFile file(config + QStringLiteral("/dominoes/dominoes.conf"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no options kept";
        const QByteArray kept = file.readAll();
        EXPECT_TRUE(kept.contains(" 720 540)")) << kept.toStdString();
        EXPECT_TRUE(kept.contains("maximised=false")) << kept.toStdString();
    }
}

}  // namespace
