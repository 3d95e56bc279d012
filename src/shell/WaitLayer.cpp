/*
 * Implements the overlay. The constructor builds the labels and the stripe tile and watches the
 * parent for resizes. ShowWait disables the workspace, filters every application event to catch
 * Escape and paints at once; HideWait undoes those steps. SetProgress fills the percent label, and
 * paintEvent draws the tile at kOpacity.
 */
#include "WaitLayer.h"

#include "Translate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace octaro {

namespace {

// Builds an 8x8 tile with one diagonal from (0,7) at the bottom left to (7,0) at the top right;
// when tiled, these stripes join into continuous diagonal lines.
QPixmap StripeTile(const QColor& back, const QColor& stripe) {
    QPixmap tile(8, 8);
    tile.fill(back);
    QPainter painter(&tile);
    painter.setPen(stripe);
    for (int i = 0; i < 8; ++i)
        painter.drawPoint(i, 7 - i);
    return tile;
}

} // namespace

TWaitLayer::TWaitLayer(QWidget* parent) : QWidget(parent) {
    setObjectName("WaitLayer");
    FLabel = new QLabel(Tr("Processing"), this);
    FLabel->setObjectName("LblWait");
    FLabel->setAlignment(Qt::AlignCenter);
    QFont font = FLabel->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    FLabel->setFont(font);
    FProgress = new QLabel(this);
    FProgress->setObjectName("LblWaitProgress");
    FProgress->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(FLabel);
    layout->addWidget(FProgress);
    layout->addStretch();
    FTile = StripeTile(palette().color(QPalette::Window), palette().color(QPalette::Mid));
    // The parent's resize events reach eventFilter, so the layer keeps covering the parent even
    // while it is hidden.
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    hide();
}

void TWaitLayer::ShowWait(const QString& text) {
    FCancelled = false;
    FWaiting = true;
    FLabel->setText(text);
    FProgress->clear();
    if (FWorkspace) FWorkspace->setEnabled(false);
    // the workspace is disabled, so Escape may reach any window: watch them all
    qApp->installEventFilter(this);
    setGeometry(parentWidget()->rect());
    show();
    raise();
    // User input is excluded, so clicks and keys already queued are not handled while the work
    // starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TWaitLayer::HideWait() {
    FWaiting = false;
    qApp->removeEventFilter(this);
    if (FWorkspace) FWorkspace->setEnabled(true);
    hide();
    lower();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString TWaitLayer::Text() const {
    return FLabel->text();
}

void TWaitLayer::SetProgress(qint64 done, qint64 total) {
    if (total <= 0) return FProgress->clear();
    // Example: done 150 of total 600 gives 25 %; a done beyond total is capped at 100 and a
    // negative done at 0.
    const int percent = int(qBound(0.0, 100.0 * double(done) / double(total), 100.0));
    FProgress->setText(QString("%1 %").arg(percent));
}

QString TWaitLayer::ProgressText() const {
    return FProgress->text();
}

namespace {

bool IsEscape(QEvent* event, QEvent::Type type) {
    return event->type() == type && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

} // namespace

bool TWaitLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // While no wait is shown, only the resize tracking above runs and Escape passes on as usual.
    if (!FWaiting) return QWidget::eventFilter(watched, event);
    // claimed before any action with Escape as its shortcut takes it
    if (IsEscape(event, QEvent::ShortcutOverride)) {
        // Accepting the override makes Qt deliver the press as a plain KeyPress, which the next
        // branch then consumes.
        event->accept();
        return true;
    }
    if (IsEscape(event, QEvent::KeyPress)) {
        // The flag stays set until the next ShowWait, so the running work can poll Cancelled as
        // well as connect to the signal.
        FCancelled = true;
        emit CancelRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TWaitLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(kOpacity);
    painter.drawTiledPixmap(rect(), FTile);
}

} // namespace octaro
