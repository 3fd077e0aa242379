#include "ui/ShowTimeWindow.h"

#include "ui/widgets/KeepOnScreen.h"
#include "ui/widgets/WindowShowing.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace ui {

ShowTimeWindow::ShowTimeWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("showTimeWindow"));
    setWindowTitle(tr("時刻を指定して表示"));

    whereLabel_ = new QLabel(this);
    whereLabel_->setObjectName(QStringLiteral("whereLabel"));
    timeEdit_ = new QTimeEdit(this);
    timeEdit_->setObjectName(QStringLiteral("timeEdit"));
    timeEdit_->setDisplayFormat(QStringLiteral("HH:mm"));
    dayBox_ = new QComboBox(this);
    dayBox_->setObjectName(QStringLiteral("dayBox"));
    // In the order of model::PreviewDay.
    dayBox_->addItem(tr("今日"));
    dayBox_->addItem(tr("明日"));
    dayBox_->addItem(tr("昨日"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* show = buttons->addButton(tr("表示"), QDialogButtonBox::AcceptRole);
    show->setObjectName(QStringLiteral("showButton"));
    show->setDefault(true);
    buttons->addButton(tr("閉じる"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, [this] { emit showRequested(day(), time()); });

    auto* form = new QFormLayout;
    form->addRow(tr("時刻(&T):"), timeEdit_);
    form->addRow(tr("日(&D):"), dayBox_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(whereLabel_);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Its controls alone would make it narrower than its title.
    setMinimumWidth(widgets::widthForTitle(this));
    keepOnScreen_ = new widgets::KeepOnScreen(this);
}

void ShowTimeWindow::ask(const QString& where, QTime time, const QWidget* home)
{
    keepOnScreen_->setHome(home);
    //: Where the typed time is read: the zone's mark or the place's name.
    whereLabel_->setText(tr("%1の時刻で指定します").arg(where));
    timeEdit_->setTime(time);
    dayBox_->setCurrentIndex(0);
    widgets::showWindow(this);
    raise();
    activateWindow();
    timeEdit_->setFocus();
    timeEdit_->setSelectedSection(QDateTimeEdit::HourSection);
}

QTime ShowTimeWindow::time() const
{
    return timeEdit_->time();
}

model::PreviewDay ShowTimeWindow::day() const
{
    return static_cast<model::PreviewDay>(dayBox_->currentIndex());
}

} // namespace ui
