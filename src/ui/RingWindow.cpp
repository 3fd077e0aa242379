/*
 * Shows a list of rings as rows of widgets and turns clicks, Escape and the close box into
 * signals, changing nothing about the rings itself. The owner calls showRows with the whole list
 * after each change, and an empty list hides the window. Row widgets are made on demand and reused
 * by position, so rows_ may be longer than what is shown, and shown_ tells how many of them count.
 * A button looks up its row's id when it is clicked, as the same widgets serve different rings
 * over time.
 */
#include "ui/RingWindow.h"

#include "ui/widgets/KeepOnScreen.h"
#include "ui/widgets/WindowShowing.h"

#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

// CustomizeWindowHint drops the default title bar buttons, so that only the hints named here
// apply: a title and a close box.
constexpr Qt::WindowFlags kRingFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;

} // namespace

RingWindow::RingWindow(QWidget* parent)
    : QWidget(parent, kRingFlags),
      rowsLayout_(new QVBoxLayout),
      stopAllButton_(new QPushButton(tr("すべて止める(&A)"), this))
{
    setObjectName(QStringLiteral("ringWindow"));
    // It appears above whatever the user types into, and leaves the keyboard there: a Return meant for another
    // program must not stop an alarm unseen.
    setAttribute(Qt::WA_ShowWithoutActivating);
    stopAllButton_->setObjectName(QStringLiteral("stopAllButton"));
    stopAllButton_->setAccessibleName(tr("すべて止める"));
    // Hidden explicitly, so that showing the window does not show it too; showRows decides when it
    // is seen.
    stopAllButton_->hide();
    connect(stopAllButton_, &QPushButton::clicked, this, &RingWindow::stopAllRequested);

    auto* stopAll = new QHBoxLayout;
    stopAll->addStretch();
    stopAll->addWidget(stopAllButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rowsLayout_);
    layout->addLayout(stopAll);
    keepOnScreen_ = new widgets::KeepOnScreen(this);
}

// Makes rows up to index where they are missing. The reference holds only until a further row is
// made, since rows_ may then move its elements.
RingWindow::RowWidgets& RingWindow::rowWidgets(std::size_t index)
{
    while (rows_.size() <= index) {
        RowWidgets row;
        row.box = new QWidget(this);
        row.box->setObjectName(QStringLiteral("ringRow"));
        row.heading = new QLabel(row.box);
        row.text = new QLabel(row.box);
        row.stop = new QPushButton(tr("止める(&S)"), row.box);
        row.snooze = new QPushButton(row.box);
        // What rings, in large type where it is seen across the room; what it was set for in the usual type under it.
        row.heading->setObjectName(QStringLiteral("ringHeading"));
        // Plain text, so that a label containing markup is shown as it was typed.
        row.heading->setTextFormat(Qt::PlainText);
        row.heading->setWordWrap(true);
        QFont large = row.heading->font();
        large.setPointSizeF(large.pointSizeF() * kHeadingScale);
        large.setBold(true);
        row.heading->setFont(large);
        row.text->setObjectName(QStringLiteral("ringText"));
        row.text->setTextFormat(Qt::PlainText);
        row.text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        // Set after the interaction flags, because QLabel changes its focus policy when those are
        // set; with this one Tab reaches the text as well.
        row.text->setFocusPolicy(Qt::StrongFocus);
        row.stop->setObjectName(QStringLiteral("stopButton"));
        row.snooze->setObjectName(QStringLiteral("snoozeButton"));

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(row.stop);
        buttons->addWidget(row.snooze);
        auto* layout = new QVBoxLayout(row.box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(row.heading);
        layout->addWidget(row.text);
        layout->addLayout(buttons);
        rowsLayout_->addWidget(row.box);

        const std::size_t at = rows_.size();
        // The position is captured rather than the id or a reference: rows_ may move, and the id
        // changes with each showRows. If row 0 held id 5 and now holds 9, its button asks to stop
        // 9.
        connect(row.stop, &QPushButton::clicked, this, [this, at] { emit stopRequested(rows_[at].id); });
        connect(row.snooze, &QPushButton::clicked, this, [this, at] { emit snoozeRequested(rows_[at].id); });
        rows_.push_back(row);
    }
    return rows_[index];
}

// This may run inside a row button's own click, when the owner answers the signal at once. Rows
// left over are therefore hidden and kept, never deleted. After three rows, a list of one leaves
// rows_ at three, two of them hidden with id 0, and shown_ at 1.
void RingWindow::showRows(const std::vector<Row>& rows, const QString& title, bool stopAll, const QWidget* home)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RowWidgets& row = rowWidgets(i);
        row.id = rows[i].id;
        row.heading->setText(rows[i].heading);
        row.text->setText(rows[i].text);
        row.text->setAccessibleName(rows[i].heading);
        // Each row's buttons name the row they answer.
        row.stop->setAccessibleName(tr("%1 を止める").arg(rows[i].heading));
        row.snooze->setText(tr("%1分後に再通知(&Z)").arg(rows[i].snoozeMinutes));
        row.snooze->setAccessibleName(tr("%1 を%2分後に再通知").arg(rows[i].heading).arg(rows[i].snoozeMinutes));
        row.box->show();
    }
    for (std::size_t i = rows.size(); i < rows_.size(); ++i) {
        rows_[i].box->hide();
        rows_[i].id = 0;
    }
    shown_ = rows.size();
    stopAllButton_->setVisible(stopAll);
    setWindowTitle(title);
    if (rows.empty()) {
        hide();
        return;
    }
    // Measured after the title is set. A title needing 720 pixels gives 600, one needing 400 gives
    // 400, so the minimum also shrinks again with a shorter title.
    if (const int least = std::min(widgets::widthForTitle(this), kMostWidth); least != minimumWidth())
        setMinimumWidth(least);
    // A window already on view is only fitted to its new rows and kept whole on its screen; it is
    // not centred again, and the focus stays where the user put it.
    if (isVisible()) {
        adjustSize();
        keepOnScreen_->keepWholeOnItsScreen();
        return;
    }
    // The home and the centring are settled before the window is shown, since they apply to its
    // next showing.
    keepOnScreen_->setHome(home);
    keepOnScreen_->centreAtNextShowing();
    adjustSize();
    widgets::showWindow(this);
    // This picks the widget that has the focus once the user activates the window. A first row
    // surely exists, as an empty list returned earlier.
    rows_.front().stop->setFocus();
}

std::vector<std::uint64_t> RingWindow::shownIds() const
{
    std::vector<std::uint64_t> ids;
    // Counts to shown_ and not to the size of rows_, which includes hidden rows.
    for (std::size_t i = 0; i < shown_; ++i)
        ids.push_back(rows_[i].id);
    return ids;
}

void RingWindow::closeEvent(QCloseEvent* event)
{
    // The close box stops all, which hides the window once nothing is left in it. The close itself is refused: a
    // window that closes loses its native window, and the next ring would make it again.
    if (shown_ > 0)
        emit stopAllRequested();
    else
        hide();
    event->ignore();
}

void RingWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape stops all; with a modifier it goes to QWidget like every other key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit stopAllRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace ui
