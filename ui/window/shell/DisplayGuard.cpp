/*
 * Holds back Qt's messages while the window system starts, by way of a message handler that stores
 * them in a list shared by the whole process. A fatal message ends the program at once; otherwise
 * Release puts the former handler back and replays the list through it in order.
 */
#include "DisplayGuard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace dominoes {

namespace {

struct KeptMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt may call the handler from any thread.
std::mutex keptLock;
std::vector<KeptMessage> kept;
QtMessageHandler previousHandler = nullptr;

void KeepOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The toolkit found no way to open a window: one plain line, and no abort.
        std::fputs(DisplayGuard::kNoDesktopLine, stderr);
        // _Exit flushes no streams and runs no destructors, so the line is pushed out first.
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard<std::mutex> lock(keptLock);
    kept.push_back({type, QByteArray(context.category), text});
}

}  // namespace

DisplayGuard::DisplayGuard() { previousHandler = qInstallMessageHandler(KeepOrGiveUp); }

DisplayGuard::~DisplayGuard() { Release(); }

void DisplayGuard::Release() {
    if (!holding_) return;
    holding_ = false;
    // Before the replay, or the messages would be kept again.
    qInstallMessageHandler(previousHandler);
    std::vector<KeptMessage> toPrint;
    {
        // The list is taken under the lock but printed outside it, so a handler that logs cannot
        // block on it.
        const std::lock_guard<std::mutex> lock(keptLock);
        toPrint.swap(kept);
    }
    for (const KeptMessage& message : toPrint) {
        const char* category = message.category.isEmpty() ? nullptr : message.category.constData();
        const QMessageLogContext context(nullptr, 0, nullptr, category);
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace dominoes
