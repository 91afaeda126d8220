#include "SplashWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "pieces/TileDrawing.h"

namespace dominoes {

namespace {

// Design positions in twips.
constexpr QRect kTitle(3240, 1200, 3375, 495);
constexpr QRect kTagline(3600, 1680, 2655, 255);
constexpr QRect kFrame(4680, 3360, 735, 855);
// The content spans these twips; the window shows it centred at one scale.
constexpr QRect kContent(3000, 1200, 3840, 4440);
constexpr QSize kExtent(6960, 5760);

struct Decoration {
    QRect twips;
    Face face;
};

// Beside the title two double sixes; below the animation a double five with three tiles on it.
constexpr std::array<Decoration, 6> kDecorations = {{
    {QRect(3000, 1440, 480, 480), Face{6, 6, false}},  // Image5
    {QRect(6360, 1440, 480, 480), Face{6, 6, false}},  // Image6
    {QRect(3720, 4200, 975, 720), Face{3, 5, true}},   // Image1
    {QRect(4680, 4200, 855, 720), Face{5, 5, true}},   // Image2
    {QRect(5520, 4200, 975, 720), Face{5, 2, true}},   // Image3
    {QRect(4680, 4800, 735, 840), Face{5, 1, false}},  // Image4
}};

// The four frames: one tile turning a quarter at a time, by eighths of a turn.
constexpr std::array<double, SplashWindow::kFrameCount> kFrameAngles = {0.0, 45.0, 90.0, 135.0};

}  // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(tr("Dominoes"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    frameTimer_.setInterval(kFrameIntervalMs);
    connect(&frameTimer_, &QTimer::timeout, this, &SplashWindow::Step);
    endTimer_.setSingleShot(true);
    endTimer_.setInterval(kShowTimeMs);
    connect(&endTimer_, &QTimer::timeout, this, &SplashWindow::Finish);
    // Keys reach the splash when it has the focus; Start asks for it.
    setFocusPolicy(Qt::StrongFocus);
}

QString SplashWindow::Tagline() {
    return tr("Match the pips to win");
}

void SplashWindow::Start() {
    counter_ = 0;
    shownFrame_ = 0;
    waiting_ = true;
    ShowMaximisedOnScreen(this);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    frameTimer_.start();
    endTimer_.start();
}

void SplashWindow::Finish() {
    if (!waiting_) return;
    waiting_ = false;
    frameTimer_.stop();
    endTimer_.stop();
    emit finished();
}

void SplashWindow::mousePressEvent(QMouseEvent* event) {
    // A click, with any button, ends the wait at once.
    event->accept();
    Finish();
}

void SplashWindow::keyPressEvent(QKeyEvent* event) {
    event->accept();
    Finish();
}

void SplashWindow::Step() {
    // The picture of the counter's frame becomes the current frame; then the counter moves on.
    shownFrame_ = counter_;
    counter_ = (counter_ + 1) % kFrameCount;
    update(scale_.Map(kFrame));
}

void SplashWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The design is scaled to the window, and the part that holds the pictures is centred.
    const TwipScale fit(kExtent, size());
    const QPoint contentAt(fit.Pixels(kContent.x()), fit.Pixels(kContent.y()));
    const QSize contentSize = fit.Scaled(kContent.size());
    const QPoint wanted((width() - contentSize.width()) / 2, (height() - contentSize.height()) / 2);
    scale_ = TwipScale(fit.PixelsPerTwip(), wanted - contentAt);
    RenderFrames();
}

void SplashWindow::RenderFrames() {
    const QRect target = scale_.Map(kFrame);
    const qreal ratio = devicePixelRatioF();
    const QSize device(qRound(target.width() * ratio), qRound(target.height() * ratio));
    // Turned by up to half a right angle, the tile has to fit the box along its diagonal.
    const int length = static_cast<int>(std::min(device.width(), device.height()) * 0.85);
    const QImage tile = TileDrawing::Draw(TilePicture::Of(Face{6, 4, false}),
                                          QSize(std::max(1, length / 2), std::max(1, length)));
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        QPixmap frame(device);
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(device.width() / 2.0, device.height() / 2.0);
        painter.rotate(kFrameAngles[i]);
        painter.drawImage(QPointF(-tile.width() / 2.0, -tile.height() / 2.0), tile);
        painter.end();
        frame.setDevicePixelRatio(ratio);
        frames_[i] = frame;
    }
    const qreal r = ratio;
    for (std::size_t i = 0; i < kDecorations.size(); ++i) {
        const Decoration& picture = kDecorations[i];
        const TilePicture name = TilePicture::Of(picture.face);
        const QRect box = scale_.Map(picture.twips);
        const QRect fitted = TileDrawing::FitIn(
            name, QRect(0, 0, qRound(box.width() * r), qRound(box.height() * r)));
        QImage image = TileDrawing::Draw(name, fitted.size());
        image.setDevicePixelRatio(r);
        decorations_[i] = image;
        decorationAt_[i] = box.topLeft() + QPoint(qRound(fitted.x() / r), qRound(fitted.y() / r));
    }
}

void SplashWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QFont title(QStringLiteral("Serif"));
    title.setStyleHint(QFont::Serif);
    title.setBold(true);
    title.setPixelSize(scale_.FontPixels(24.0));
    painter.setFont(title);
    painter.setPen(QColor(Qt::blue));
    const QRect titleRect = scale_.Map(kTitle);
    // The title may be wider than its design box in another font: it stays centred on it.
    painter.drawText(
        titleRect.adjusted(-titleRect.width(), 0, titleRect.width(), titleRect.height()),
        Qt::AlignHCenter | Qt::AlignTop, windowTitle());

    QFont line = font();
    line.setBold(true);
    line.setPixelSize(scale_.FontPixels(8.25));
    painter.setFont(line);
    painter.setPen(QColor(Qt::black));
    const QRect lineRect = scale_.Map(kTagline);
    painter.drawText(lineRect.adjusted(-lineRect.width(), 0, lineRect.width(), 0),
                     Qt::AlignHCenter | Qt::AlignVCenter, Tagline());

    for (std::size_t i = 0; i < decorations_.size(); ++i) {
        if (!decorations_[i].isNull()) painter.drawImage(decorationAt_[i], decorations_[i]);
    }
    const QPixmap& frame = frames_[static_cast<std::size_t>(shownFrame_)];
    if (!frame.isNull()) painter.drawPixmap(scale_.Map(kFrame).topLeft(), frame);
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    // Closing the splash stops both of its timers and closes nothing else; it reports nothing.
    waiting_ = false;
    frameTimer_.stop();
    endTimer_.stop();
    event->accept();
}

}  // namespace dominoes
