#include "ui/RingWindow.h"

#include "platform/DesktopNotification.h"
#include "ui/AlarmBell.h"
#include "ui/widgets/KeepOnScreen.h"
#include "ui/widgets/WindowShowing.h"

#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

constexpr Qt::WindowFlags kRingFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;

} // namespace

RingWindow::RingWindow(const AlarmClock::Ring& ring, const QWidget* home)
    : QWidget(nullptr, kRingFlags),
      ring_(ring),
      heading_(new QLabel(this)),
      text_(new QLabel(this)),
      stopButton_(new QPushButton(tr("止める(&S)"), this)),
      snoozeButton_(new QPushButton(tr("5分後に再通知(&Z)"), this)),
      soundTimer_(new QTimer(this)),
      soundLimit_(new QTimer(this)),
      notification_(new platform::DesktopNotification(this))
{
    setObjectName(QStringLiteral("ringWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    // It appears above whatever the user types into, and leaves the keyboard there: a Return meant for another
    // program must not stop an alarm unseen.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(ring.title());
    // What rings, in large type where it is seen across the room; what it was set for in the usual type under it.
    heading_->setObjectName(QStringLiteral("ringHeading"));
    heading_->setText(ring.title());
    heading_->setTextFormat(Qt::PlainText);
    heading_->setWordWrap(true);
    QFont large = heading_->font();
    large.setPointSizeF(large.pointSizeF() * kHeadingScale);
    large.setBold(true);
    heading_->setFont(large);
    text_->setObjectName(QStringLiteral("ringText"));
    text_->setText(ring.description());
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setFocusPolicy(Qt::StrongFocus);
    stopButton_->setObjectName(QStringLiteral("stopButton"));
    stopButton_->setAccessibleName(tr("止める"));
    snoozeButton_->setObjectName(QStringLiteral("snoozeButton"));
    snoozeButton_->setAccessibleName(tr("5分後に再通知"));
    text_->setAccessibleName(ring.title());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(stopButton_);
    buttons->addWidget(snoozeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(text_);
    layout->addLayout(buttons);

    connect(stopButton_, &QPushButton::clicked, this, [this] { finish(false); });
    connect(snoozeButton_, &QPushButton::clicked, this, [this] { finish(true); });

    soundTimer_->setObjectName(QStringLiteral("soundTimer"));
    soundTimer_->setInterval(kSoundRepeatMs);
    connect(soundTimer_, &QTimer::timeout, this, [] { ui::soundAlarm(platform::AlarmSound::AlarmClock); });
    soundLimit_->setSingleShot(true);
    soundLimit_->setInterval(kSoundMs);
    connect(soundLimit_, &QTimer::timeout, soundTimer_, &QTimer::stop);

    setMinimumWidth(std::min(widgets::widthForTitle(this), kMostWidth));
    keepOnScreen_ = new widgets::KeepOnScreen(this, home);
    connect(notification_, &platform::DesktopNotification::actionInvoked, this,
            [this](const QString& key) { finish(key == QLatin1String("snooze")); });
}

void RingWindow::ring()
{
    widgets::showWindow(this);
    stopButton_->setFocus();
    notification_->show(ring_.title(), ring_.description(),
                        {QStringLiteral("stop"), tr("止める"), QStringLiteral("snooze"), tr("5分後に再通知")});
    if (ring_.sound) {
        ui::soundAlarm(platform::AlarmSound::AlarmClock);
        soundTimer_->start();
        soundLimit_->start();
    }
}

void RingWindow::finish(bool snooze)
{
    if (std::exchange(finished_, true))
        return;
    soundTimer_->stop();
    soundLimit_->stop();
    notification_->close();
    if (snooze)
        emit snoozed();
    else
        emit stopped();
    close();
}

void RingWindow::closeEvent(QCloseEvent* event)
{
    finish(false);
    event->accept();
}

void RingWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace ui
