#include "ui/ClockProgram.h"

#include "model/FaceSet.h"
#include "model/Places.h"
#include "ui/AlarmBell.h"
#include "platform/ErrorReport.h"
#include "platform/PlaceDirectory.h"
#include "platform/Screen.h"
#include "platform/SettingsStore.h"
#include "platform/SkinSearch.h"
#include "model/SkinFiles.h"
#include "ui/AlarmsWindow.h"
#include "ui/ClockFace.h"
#include "ui/CountdownTimer.h"
#include "ui/MessageWindow.h"
#include "ui/RingWindow.h"
#include "ui/MarkTips.h"
#include "ui/PlacePicker.h"
#include "ui/SettingsDialog.h"
#include "ui/ShowTimeWindow.h"
#include "ui/SkinWatcher.h"
#include "model/DateTime.h"
#include "model/Preview.h"
#include "platform/WallClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStyle>
#include <QWindow>

#include <cstdio>
#include <exception>

namespace {

constexpr int kTickMs = 450;
// A dragged face is remembered once it has stood still this long, not at every step of the drag.
constexpr int kRestMs = 400;
// A preview goes back to now this long after the last notch or typed moment.
constexpr int kPreviewReturnMs = 10'000;

} // namespace

ClockProgram::ClockProgram(const model::Settings& remembered, std::optional<model::ZoneMode> runMode,
                           platform::SettingsStore* store, const std::optional<QString>& runSkin)
    : zoneMode_(runMode.value_or(remembered.zoneMode)),
      settings_(remembered),
      store_(store),
      countdown_(new CountdownTimer(this)),
      alarmClock_(new AlarmClock(remembered.alarms, remembered.timers, {}, this))
{
    language_ = model::skin_files::languageFolder(QLocale().name());
    // The skin: the command line's, else the one chosen last where it is still found, else the started-in folder's.
    skinFolder_ = QDir::currentPath();
    if (runSkin) {
        skinFolder_ = *runSkin;
        settings_.skin = *runSkin;
    } else if (settings_.skin) {
        const QString& text = *settings_.skin;
        if (const std::optional<QString> folder = platform::skinFolderNamed(
                text, text.contains(QLatin1Char('/')) ? std::vector<platform::Skin>{} : platform::findSkins()))
            skinFolder_ = *folder;
    }

    tickTimer_ = new QTimer(this);
    tickTimer_->setObjectName(QStringLiteral("tickTimer"));
    tickTimer_->setInterval(kTickMs);
    tickTimer_->setTimerType(Qt::PreciseTimer);
    connect(tickTimer_, &QTimer::timeout, this, &ClockProgram::tick);

    restTimer_ = new QTimer(this);
    restTimer_->setSingleShot(true);
    restTimer_->setInterval(kRestMs);
    connect(restTimer_, &QTimer::timeout, this, &ClockProgram::remember);
    previewTimer_ = new QTimer(this);
    previewTimer_->setObjectName(QStringLiteral("previewTimer"));
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(kPreviewReturnMs);
    connect(previewTimer_, &QTimer::timeout, this, &ClockProgram::backToNow);

    // A drag that has not come to rest when the program ends is remembered all the same.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (restTimer_->isActive())
            remember();
    });

    // A picture that cannot be read stops the reading there: the faces then show what was read and never tick.
    platform::guarded([this] {
        hasDoubled_ = readSkin(skinFolder_, pictures_, doubled_);
        picturesLoaded_ = true;
    });
    facesTicking_ = picturesLoaded_;
    // A countdown that ran when the program last ended runs on (the faces show ■ as they are made); one that fell
    // due meanwhile runs out at the first tick. Nothing is written at start.
    if (settings_.countdown)
        countdown_->resume(settings_.countdown->dueTime, settings_.countdown->alarm, settings_.countdown->message);
    connect(countdown_, &CountdownTimer::changed, this, &ClockProgram::remember);
    connect(countdown_, &CountdownTimer::runningChanged, this, [this](bool running) {
        for (ClockFace* face : faces_)
            face->showCountdownRunning(running);
    });
    connect(countdown_, &CountdownTimer::ranOut, this, &ClockProgram::countdownRanOut);
    // What fell due while the program was not running rings at the first tick, and is written then.
    connect(alarmClock_, &AlarmClock::changed, this, &ClockProgram::remember);
    connect(alarmClock_, &AlarmClock::rang, this, &ClockProgram::alarmRang);

    if (settings_.faces.empty())
        settings_.faces.emplace_back();
    for (const model::FaceSettings& face : settings_.faces)
        makeFace(face);
    facesCountChanged();
    // A resumed countdown is shown in the dialog, hidden, as it runs.
    if (settings_.countdown)
        makeDialog();
    // The countdown is checked by the tick also where the faces cannot tick.
    tickTimer_->start();
    skinWatcher_ = new SkinWatcher(this);
    skinWatcher_->watch(skinFolder_, language_);
    connect(skinWatcher_, &SkinWatcher::skinChanged, this, &ClockProgram::reloadSkin);
    // A skin the command line chose is remembered at once.
    if (runSkin && runSkin != remembered.skin)
        remember();
}

bool ClockProgram::readSkin(const QString& folder, face::FaceComposer& pictures, face::FaceComposer& doubled) const
{
    // The started-in folder's sheets are named as the working folder's files, as they always were.
    const bool startedIn = QFileInfo(folder).canonicalFilePath() == QDir::currentPath();
    pictures.load(startedIn ? QString() : folder, language_);
    return doubled.loadDoubled(startedIn ? QString() : folder, language_, pictures);
}

bool ClockProgram::showSkin(const QString& folder)
{
    face::FaceComposer read;
    face::FaceComposer readDoubled;
    bool ok = false;
    bool doubled = false;
    platform::guarded([&] {
        doubled = readSkin(folder, read, readDoubled);
        ok = true;
    });
    if (!ok)
        return false; // reported; the faces keep what they show
    pictures_ = read;
    doubled_ = readDoubled;
    hasDoubled_ = doubled;
    picturesLoaded_ = true;
    skinFolder_ = QDir::cleanPath(QDir(folder).absolutePath());
    settings_.skin = skinFolder_;
    skinWatcher_->watch(skinFolder_, language_);
    picturesChanged();
    remember();
    return true;
}

void ClockProgram::reloadSkin()
{
    face::FaceComposer read;
    face::FaceComposer readDoubled;
    bool doubled = false;
    try {
        doubled = readSkin(skinFolder_, read, readDoubled);
    } catch (const std::exception& e) {
        // A sheet caught while it is being written is read again at the next change; a box at every save would
        // stand in the author's way.
        const QString line = QStringLiteral("sekaidokei: ") +
                             tr("スキン %1 を読み込めません: %2").arg(skinFolder_, QString::fromUtf8(e.what()));
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        emit skinProblem(line);
        return;
    }
    pictures_ = read;
    doubled_ = readDoubled;
    hasDoubled_ = doubled;
    picturesLoaded_ = true;
    picturesChanged();
}

void ClockProgram::picturesChanged()
{
    for (ClockFace* face : faces_) {
        face->setSkinFolder(skinFolder_);
        platform::guarded([&] { face->setPictures(pictures_, hasDoubled_ ? &doubled_ : nullptr); });
    }
    facesTicking_ = true;
    drawFaces();
}

void ClockProgram::openSkinsFolder()
{
    platform::openUserSkinsFolder();
}

ClockProgram::~ClockProgram()
{
    alarmsWindow_.reset();
    for (RingWindow* window : ringWindows())
        delete window;
    placePicker_.reset();
    showTimeWindow_.reset();
    messageWindow_.reset();
    settingsDialog_.reset();
    for (ClockFace* face : faces_)
        delete face;
}

ClockFace* ClockProgram::makeFace(const model::FaceSettings& settings)
{
    auto* face = new ClockFace(pictures_, picturesLoaded_, settings, zoneMode_);
    faces_.push_back(face);
    face->setMarkPlaces(settings_.marks);
    face->setFacesListing([this] {
        QStringList lines;
        for (const ClockFace* each : faces_)
            lines << each->placeLine();
        return lines.join(QLatin1Char('\n'));
    });
    connect(face, &ClockFace::changed, this, &ClockProgram::remember);
    connect(face, &ClockFace::dragged, restTimer_, qOverload<>(&QTimer::start));
    connect(face, &ClockFace::settingsRequested, this, [this, face] { openSettings(face); });
    connect(face, &ClockFace::addFaceRequested, this, [this, face] { addFace(face); });
    // Queued: the face goes away after the menu or the close event that asked for it.
    connect(
        face, &ClockFace::closeRequested, this,
        [this, face] {
            if (faces_.size() > 1)
                closeFace(face);
            else
                quit();
        },
        Qt::QueuedConnection);
    connect(face, &ClockFace::quitRequested, this, &ClockProgram::quit);
    connect(face, &ClockFace::zoneModeRequested, this, &ClockProgram::setZoneMode);
    connect(face, &ClockFace::previewStepRequested, this, &ClockProgram::stepPreview);
    connect(face, &ClockFace::showTimeRequested, this, [this, face] { openShowTime(face); });
    connect(face, &ClockFace::alarmsRequested, this, [this, face] { openAlarms(face); });
    connect(face, &ClockFace::backToNowRequested, this, &ClockProgram::backToNow);
    connect(face, &ClockFace::skinRequested, this, &ClockProgram::showSkin);
    connect(face, &ClockFace::openSkinsFolderRequested, this, &ClockProgram::openSkinsFolder);
    face->setSkinFolder(skinFolder_);
    if (picturesLoaded_ && hasDoubled_)
        face->setDoubledPictures(&doubled_);
    connect(face, &ClockFace::placeChoiceRequested, this, &ClockProgram::openPlacePicker);
    if (faces_.size() == 1)
        connect(face, &ClockFace::firstPainted, this, &ClockProgram::firstPainted);
    if (countdown_->isRunning())
        face->showCountdownRunning(true);
    if (preview_)
        face->showPreview(preview_, platform::utcNowMs());
    return face;
}

void ClockProgram::facesCountChanged()
{
    for (ClockFace* face : faces_) {
        face->setCanAdd(model::canAddFace(faces_.size()));
        face->setCanClose(faces_.size() > 1);
    }
}

void ClockProgram::show()
{
    for (ClockFace* face : faces_)
        face->show();
}

ClockFace* ClockProgram::addFace(ClockFace* from)
{
    if (!model::canAddFace(faces_.size()))
        return nullptr;
    std::vector<int> shown;
    for (const ClockFace* face : faces_)
        shown.push_back(face->zone());
    model::FaceSettings settings;
    settings.zone = model::nextFreeZone(from->zone(), shown);
    const QSize size(from->width(), from->height()); // borderless: the window is its face
    std::vector<QRect> shownFaces;
    int titleBar = from->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    for (const ClockFace* face : faces_) {
        shownFaces.push_back(face->frameGeometry());
        // A titled face tells the window manager's title bar as it is.
        if (const QWindow* window = face->windowHandle(); window && window->frameMargins().top() > 0)
            titleBar = window->frameMargins().top();
    }
    settings.placement.corner.reset();
    settings.placement.position = model::placeNewFace(from->frameGeometry(), shownFaces, size,
                                                      platform::screenGeometry(from->screen()), titleBar);
    ClockFace* face = makeFace(settings);
    facesCountChanged();
    face->show();
    remember();
    return face;
}

void ClockProgram::closeFace(ClockFace* face)
{
    if (faces_.size() < 2)
        return;
    std::erase(faces_, face);
    if (dialogFace_ == face) {
        dialogFace_ = faces_.front();
        // Both windows are placed by that face; neither may keep the one that goes.
        if (settingsDialog_)
            settingsDialog_->setHome(dialogFace_);
        if (messageWindow_)
            messageWindow_->setHome(dialogFace_);
    }
    facesCountChanged();
    face->hide();
    face->deleteLater();
    remember();
}

void ClockProgram::setZoneMode(model::ZoneMode mode)
{
    if (mode == zoneMode_ && mode == settings_.zoneMode)
        return;
    zoneMode_ = mode;
    settings_.zoneMode = mode; // the user's choice, also over a run started with the command line's
    for (ClockFace* face : faces_)
        face->setZoneMode(mode);
    // The faces show the new time at once, where they tick.
    if (facesTicking_)
        platform::guarded([this] {
            for (ClockFace* face : faces_)
                face->tickFace();
        });
    remember();
}

void ClockProgram::stepPreview(int notches, bool wholeHours)
{
    if (!facesTicking_ || notches == 0)
        return;
    const std::int64_t from = preview_.value_or(platform::utcNowMs());
    // A notch with Shift moves the moment by a whole hour, on the quarter or off it.
    showPreview(wholeHours ? from + notches * std::int64_t(3'600'000) : model::stepQuarters(from, notches));
}

void ClockProgram::showPreview(std::int64_t utcMs)
{
    if (!facesTicking_)
        return;
    preview_ = utcMs;
    const std::int64_t now = platform::utcNowMs();
    for (ClockFace* face : faces_)
        face->showPreview(preview_, now);
    drawFaces();
    previewTimer_->start();
}

void ClockProgram::backToNow()
{
    previewTimer_->stop();
    if (!preview_)
        return;
    preview_.reset();
    for (ClockFace* face : faces_)
        face->showPreview(std::nullopt);
    drawFaces();
}

void ClockProgram::openShowTime(ClockFace* face)
{
    if (!facesTicking_)
        return;
    platform::guarded([&] {
        if (!showTimeWindow_) {
            showTimeWindow_ = std::make_unique<ShowTimeWindow>();
            connect(
                showTimeWindow_.get(), &ShowTimeWindow::showRequested, this, [this](model::PreviewDay day, QTime time) {
                    if (showTimeFace_)
                        showPreview(showTimeFace_->zoneClock().typedMoment(zoneMode_, platform::utcNowMs(), day, time));
                });
        }
        showTimeFace_ = face;
        // The field starts at the time the face shows.
        const QTime shown = QTime::fromString(QString::fromStdString(face->composer().timeText()), u"hhmm");
        showTimeWindow_->ask(face->whereText(), shown.isValid() ? shown : QTime(0, 0), face);
    });
}

void ClockProgram::makeDialog()
{
    if (settingsDialog_)
        return;
    // Made on first use: a clock that is only looked at never holds its widgets and fonts.
    makeMessageWindow();
    settingsDialog_ = std::make_unique<SettingsDialog>(*countdown_, dialogFace_);
    // The dialog's own message stands until the user has written one.
    if (settings_.messageText)
        settingsDialog_->setMessageText(*settings_.messageText);
    connect(settingsDialog_.get(), &SettingsDialog::cornerRequested, this, [this](Qt::Corner corner) {
        if (dialogFace_)
            dialogFace_->moveToCorner(corner);
    });
    connect(settingsDialog_.get(), &SettingsDialog::quitRequested, this, &ClockProgram::quit);
    connect(settingsDialog_.get(), &SettingsDialog::messageTextChanged, this, [this](const QString& text) {
        if (text == settings_.messageText)
            return;
        settings_.messageText = text;
        remember();
    });
}

void ClockProgram::makeMessageWindow()
{
    if (!messageWindow_)
        messageWindow_ = std::make_unique<MessageWindow>(dialogFace_ ? dialogFace_.data() : faces_.front());
}

void ClockProgram::openSettings(ClockFace* face)
{
    platform::guarded([&] {
        dialogFace_ = face;
        makeDialog();
        makeMessageWindow();
        settingsDialog_->setHome(face);
        messageWindow_->setHome(face);
        settingsDialog_->showDialog();
    });
}

void ClockProgram::quit()
{
    // The event loop ends; the windows go with the program.
    QCoreApplication::exit(0);
}

void ClockProgram::tick()
{
    drawFaces();
    platform::guarded([this] { countdown_->check(); });
    platform::guarded([this] { alarmClock_->check(platform::utcNowMs(), platform::elapsedMs()); });
}

void ClockProgram::alarmRang(const AlarmClock::Ring& ring)
{
    // Without its window an alarm is a sound alone, played once: nothing would be there to stop a repeated one.
    if (!ring.message) {
        if (ring.sound)
            ui::soundAlarm(platform::AlarmSound::AlarmClock);
        return;
    }
    auto* window = new RingWindow(ring, faces_.empty() ? nullptr : faces_.front());
    connect(window, &RingWindow::snoozed, this, [this, ring] { alarmClock_->snooze(ring, platform::utcNowMs()); });
    std::erase_if(ringWindows_, [](const QPointer<RingWindow>& w) { return w.isNull(); });
    ringWindows_.emplace_back(window);
    window->ring();
}

std::vector<RingWindow*> ClockProgram::ringWindows() const
{
    std::vector<RingWindow*> windows;
    for (const QPointer<RingWindow>& w : ringWindows_) {
        if (w)
            windows.push_back(w.data());
    }
    return windows;
}

void ClockProgram::openAlarms(ClockFace* face)
{
    if (!alarmsWindow_) {
        alarmsWindow_ = std::make_unique<AlarmsWindow>(*alarmClock_);
        connect(alarmsWindow_.get(), &AlarmsWindow::placeChoiceRequested, this, &ClockProgram::openAlarmPlacePicker);
    }
    offerAlarmPlaces();
    alarmsWindow_->showBeside(face);
}

void ClockProgram::offerAlarmPlaces()
{
    if (!alarmsWindow_)
        return;
    std::vector<std::int32_t> marks;
    for (const ClockFace* face : faces_) {
        if (face->zone() >= 1 && face->zone() <= model::kZoneCount)
            marks.push_back(face->zone());
    }
    for (std::int32_t mark = 1; mark <= model::kZoneCount; ++mark)
        marks.push_back(mark);
    std::vector<AlarmsWindow::NamedPlace> places;
    for (const std::int32_t mark : marks) {
        const model::MarkSettings& own = settings_.marks[std::size_t(mark - 1)];
        const QString zoneId = own.place.isEmpty() ? QString::fromLatin1(model::placeOfZone(mark)->timeZoneId)
                                                   : own.place;
        const QString ownCity = own.place.isEmpty() ? QString()
                                                    : platform::PlaceDirectory::cityName(own.place.toLatin1());
        places.push_back({zoneId, markPlaceName(mark, own, ownCity)});
    }
    alarmsWindow_->setMarkPlaces(places);
}

void ClockProgram::drawFaces()
{
    if (facesTicking_) {
        try {
            for (ClockFace* face : faces_)
                face->tickFace();
        } catch (...) {
            // An error of the faces would come back at every tick, a box over a box: it is reported once, and the
            // faces then stand as faces that could not load do. The countdown goes on.
            facesTicking_ = false;
            platform::reportCurrentException();
        }
    }
}

QString ClockProgram::messageText() const
{
    // The text in the dialog's field at this moment, so that edits made while the countdown ran count.
    return settingsDialog_ ? settingsDialog_->messageText()
                           : settings_.messageText.value_or(SettingsDialog::defaultMessageText());
}

void ClockProgram::countdownRanOut(bool alarm, bool message)
{
    // Both are decided at the same moment: a countdown that runs out with both wanted sounds the alarm first and
    // then shows the message.
    if (alarm) {
        ui::soundAlarm(platform::AlarmSound::Plain);
        ui::soundAlarm(platform::AlarmSound::Warning);
    }
    if (message) {
        makeMessageWindow();
        messageWindow_->showMessage(messageText());
    }
}

void ClockProgram::setMarkPlace(std::int32_t mark, const model::MarkSettings& place)
{
    if (mark < 1 || mark > model::kZoneCount)
        return;
    model::MarkSettings& kept = settings_.marks[std::size_t(mark - 1)];
    const model::MarkSettings cleaned{place.place, model::cleanedMarkName(place.name)};
    if (kept == cleaned)
        return;
    kept = cleaned;
    for (ClockFace* face : faces_)
        face->setMarkPlaces(settings_.marks);
    offerAlarmPlaces();
    remember();
}

PlacePicker& ClockProgram::placePickerMade()
{
    if (!placePicker_) {
        placeDirectory_ = std::make_unique<platform::PlaceDirectory>(platform::PlaceDirectory::clockLanguage());
        placePicker_ = std::make_unique<PlacePicker>(*placeDirectory_);
        connect(placePicker_.get(), &PlacePicker::placeChosen, this, &ClockProgram::setMarkPlace);
        connect(placePicker_.get(), &PlacePicker::zoneChosen, this, [this](const QString& zoneId) {
            if (alarmsWindow_)
                alarmsWindow_->choosePlace(zoneId);
        });
    }
    return *placePicker_;
}

void ClockProgram::openPlacePicker(std::int32_t mark)
{
    if (mark < 1 || mark > model::kZoneCount)
        return;
    platform::guarded([&] {
        PlacePicker& picker = placePickerMade();
        const model::MarkSettings& current = settings_.marks[std::size_t(mark - 1)];
        // What the mark is called without a name of one's own: its place's city, or its own place's name.
        QString ownName = QCoreApplication::translate("model::Places", model::placeOfZone(mark)->japaneseName);
        if (const auto place = placeDirectory_->place(current.place.toLatin1(), platform::utcNowMs()))
            ownName = place->city;
        picker.ask(mark, current, ownName);
    });
}

void ClockProgram::openAlarmPlacePicker(const QString& currentZone)
{
    platform::guarded([&] { placePickerMade().askPlace(currentZone); });
}

void ClockProgram::remember()
{
    restTimer_->stop();
    settings_.faces.clear();
    for (const ClockFace* face : faces_)
        settings_.faces.push_back(face->faceSettings());
    const model::Countdown& countdown = countdown_->state();
    if (countdown.armed())
        settings_.countdown =
            model::RunningCountdown{countdown.dueTime(), countdown.alarmWanted(), countdown.messageWanted()};
    else
        settings_.countdown.reset();
    settings_.alarms = alarmClock_->alarms();
    settings_.timers = alarmClock_->timers();
    if (store_)
        store_->save(settings_);
}
