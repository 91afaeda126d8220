#include <gtest/gtest.h>

#include <QApplication>

#include "words/Translations.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says so each time a window is raised or sized; that is expected.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (defaultHandler != nullptr) defaultHandler(type, context, message);
}

// Each test starts in English, whatever language the one before it put in force.
class EnglishAtEachStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { dominoes::Translations::Install(QStringLiteral("en")); }
};

}  // namespace

int main(int argc, char** argv) {
    // The tests run on the offscreen platform; listing them needs no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(QuietOffscreen);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EnglishAtEachStart);
    return RUN_ALL_TESTS();
}
