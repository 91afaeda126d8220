#include "AudioHush.h"

#include <QThread>
#include <QtGlobal>

namespace dominoes {

namespace {

QtMessageHandler previous = nullptr;
// The thread that hushes, and how many scopes it holds open.
QThread* hushed = nullptr;
int depth = 0;

void Hushed(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool quiet = (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) &&
                       QThread::currentThread() == hushed;
    if (quiet) return;
    // Qt hands back its own handler when none was installed, so there always is one.
    if (previous != nullptr) previous(type, context, message);
}

}  // namespace

AudioHush::AudioHush() {
    if (depth++ > 0) return;
    hushed = QThread::currentThread();
    previous = qInstallMessageHandler(Hushed);
}

AudioHush::~AudioHush() {
    if (--depth > 0) return;
    qInstallMessageHandler(previous);
    previous = nullptr;
    hushed = nullptr;
}

}  // namespace dominoes
