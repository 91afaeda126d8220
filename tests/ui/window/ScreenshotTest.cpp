// The real program on a virtual X server: the splash first, then the table window with its
// 28 face-down tiles, read back from screenshots.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <optional>
#include <vector>

namespace {

// The face-down tiles are dark teal; nothing else on the table is.
bool FaceDownColour(QRgb p) {
    const int r = qRed(p);
    const int g = qGreen(p);
    const int b = qBlue(p);
    // Grey fails because green must exceed red by more than 15. The last term lets blue fall at
    // most 10 short of green, so plain greens fail too. For example (30, 80, 90) passes, while
    // (30, 80, 60) does not.
    return r < 90 && g > r + 15 && b > r + 25 && b + 10 >= g;
}

bool TitleBlue(QRgb p) {
    return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60;
}

// Runs of consecutive indices whose count passes a threshold.
std::vector<std::pair<int, int>> Runs(const std::vector<int>& counts, int threshold) {
    // Both ends of a run are inclusive and the threshold itself does not pass: counts {0, 5, 6, 0,
    // 7} with threshold 4 give (1, 2) and (4, 4).
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    // The extra step past the last index counts as off, which closes a run that reaches the end of
    // the counts.
    for (int i = 0; i <= static_cast<int>(counts.size()); ++i) {
        const bool on =
            i < static_cast<int>(counts.size()) && counts[static_cast<std::size_t>(i)] > threshold;
        if (on && start < 0) start = i;
        if (!on && start >= 0) {
            runs.emplace_back(start, i - 1);
            start = -1;
        }
    }
    return runs;
}

struct Reading {
    int faceDownRows = 0;
    std::vector<int> tilesPerRow;
    double whiteShare = 0;
    double inkShare = 0;
    int bluePixels = 0;
};

Reading Read(const QImage& shot) {
    Reading out;
    // The scan lines are read as QRgb below, which needs 32 bits a pixel; a PNG may load with a
    // palette or another depth.
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    std::vector<int> rows(static_cast<std::size_t>(image.height()), 0);
    long white = 0;
    long ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (FaceDownColour(p)) ++rows[static_cast<std::size_t>(y)];
            if (TitleBlue(p)) ++out.bluePixels;
            if (qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245) {
                ++white;
            } else {
                // Everything not nearly white is ink, tiles and blue text included, so the two
                // shares add up to 1.
                ++ink;
            }
        }
    }
    const double all = double(image.width()) * image.height();
    out.whiteShare = static_cast<double>(white) / all;
    out.inkShare = static_cast<double>(ink) / all;
    const auto bands = Runs(rows, 4);
    for (const auto& [top, bottom] : bands) {
        // The ends are inclusive, so a band needs at least nine rows: 100 to 108 counts, 100 to
        // 107 is dropped.
        if (bottom - top < 8) continue;
        ++out.faceDownRows;
        // Columns are counted afresh within each band, so tiles of one row cannot fill the gaps
        // between tiles of the other.
        std::vector<int> columns(static_cast<std::size_t>(image.width()), 0);
        for (int y = top; y <= bottom; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (FaceDownColour(line[x])) ++columns[static_cast<std::size_t>(x)];
            }
        }
        int tiles = 0;
        // Tiles are told apart by columns with at most two matching pixels; tiles without such a
        // gap would count as one.
        for (const auto& [left, right] : Runs(columns, 2)) tiles += right - left >= 8 ? 1 : 0;
        out.tilesPerRow.push_back(tiles);
    }
    return out;
}

bool IsTable(const Reading& r) {
    return r.faceDownRows == 2 && r.tilesPerRow == std::vector<int>{14, 14};
}

TEST(ScreenshotTest, TheProgramShowsTheSplashThenTheTableWithTwentyEightFaceDownTiles) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    const QString import = QStandardPaths::findExecutable(QStringLiteral("import"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
    if (import.isEmpty()) GTEST_SKIP() << "import (ImageMagick) is not installed";

    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString shots = work.path();
    // Screenshots every half second until told to stop, for at most 30 seconds.
    const QString script = QStringLiteral(
        "cd \"$SHOTS\" && \"$PROGRAM\" --seed 3 & P=$!; i=0; "
        "while [ $i -lt 60 ] && [ ! -f \"$SHOTS/stop\" ]; do "
        "sleep 0.5; import -window root \"$SHOTS/shot$i.png\" 2>/dev/null; "
        "mv \"$SHOTS/shot$i.png\" \"$SHOTS/done$i.png\" 2>/dev/null; i=$((i+1)); done; "
        "kill $P; wait $P");
    // Declared after the temporary folder, so it is destroyed first and its process has ended
    // before the folder is removed.
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SHOTS"), shots);
    env.insert(QStringLiteral("PROGRAM"), QStringLiteral(DOMINOES_PROGRAM));
    // An inherited platform choice such as offscreen would keep the program's windows off the
    // virtual screen.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // The program's own files (settings, saved game) go to the test's folder.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), shots + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), shots + QStringLiteral("/data"));
    run.setProcessEnvironment(env);
    run.start(xvfb,
              {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x800x24"),
               QStringLiteral("sh"), QStringLiteral("-c"), script});
    ASSERT_TRUE(run.waitForStarted(10000));

    bool sawSplash = false;
    bool sawTable = false;
    std::optional<Reading> table;
    QElapsedTimer clock;
    clock.start();
    int next = 0;
    // The limit leaves ten seconds beyond the script's sixty half-second sleeps.
    while (!sawTable && clock.elapsed() < 40000 && run.state() != QProcess::NotRunning) {
        // Only the done names are read: the script renames a picture to one after import has
        // ended, so a half-written file is not picked up.
        const QString path = QDir(shots).filePath(QStringLiteral("done%1.png").arg(next));
        if (!QFile::exists(path)) {
            // This is the pause between looks, and it also lets QProcess notice an exit, since no
            // event loop runs here.
            run.waitForFinished(100);
            continue;
        }
        // Moves on before the picture is loaded, so one that cannot be decoded is passed over, not
        // retried.
        ++next;
        QImage shot(path);
        if (shot.isNull()) continue;
        const Reading r = Read(shot);
        if (IsTable(r)) {
            sawTable = true;
            table = r;
        } else if (!sawTable && r.bluePixels > 200 && r.faceDownRows == 0) {
            // The loop ends at the first table, so a splash counts only when seen before it.
            sawSplash = true;
        }
    }
    // The script's loop ends on this file, then stops the program. This comes before the checks
    // because a failed ASSERT leaves the test at once.
    QFile stop(QDir(shots).filePath(QStringLiteral("stop")));
    (void)stop.open(QIODevice::WriteOnly);
    stop.close();
    if (!run.waitForFinished(15000)) run.kill();

    EXPECT_TRUE(sawSplash) << "no screenshot showed the splash";
    // Must stop the test on failure, as the table reading is dereferenced below and is set only
    // together with this flag.
    ASSERT_TRUE(sawTable) << "no screenshot showed two rows of fourteen face-down tiles";
    // The table is there and not blank: mostly white table with controls on it.
    EXPECT_GT(table->whiteShare, 0.4);
    // With the check above, this holds the white share between 0.4 and 0.95.
    EXPECT_GT(table->inkShare, 0.05);
    EXPECT_GT(table->bluePixels, 200) << "the blue picking prompt";
}

}  // namespace
