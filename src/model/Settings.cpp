/*
 * Turns the key and text pairs of the settings file into checked Settings and back, without
 * opening a file itself. settingsFromValues takes a Reader through the mode, the faces, the
 * message and the countdown in that order; a text that cannot be used gives way to a default or is
 * cut to fit, and the phrases gathered in the Reader's problems are returned beside the settings.
 * valuesFromSettings writes the same keys, with text helpers that mirror the reading ones.
 * isSettingsKey goes by separate name lists, so a new key has to be added to the reading, the
 * writing and the lists alike.
 */
#include "model/Settings.h"

#include "model/DateTime.h"
#include "model/FaceLayout.h"
#include "model/ShiftJis.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <array>
#include <cstdlib>
#include <set>
#include <string_view>

namespace model {

namespace {

const QString kModeKey = QStringLiteral("Mode");
const QString kCountdownGroup = QStringLiteral("Countdown");
// Consulted only by isSettingsKey. Reading and writing spell the names out themselves, so a name
// missing here would still be read and written but not be recognised as a setting.
const QStringList kFaceNames = {QStringLiteral("Zone"),     QStringLiteral("Corner"),   QStringLiteral("Offset"),
                                QStringLiteral("Monitor"),  QStringLiteral("MonitorGeometry"),
                                QStringLiteral("Position"), QStringLiteral("TitleBar"), QStringLiteral("OnTop"),
                                QStringLiteral("AllWorkspaces")};
const QStringList kCountdownNames = {QStringLiteral("Message"), QStringLiteral("Due"), QStringLiteral("SoundAlarm"),
                                     QStringLiteral("ShowMessage")};

struct CornerName {
    Qt::Corner corner;
    const char* name;
};
// Searched in both directions, by cornerText and by cornerNamed, so a corner is read back from the
// very text it was written as.
constexpr std::array<CornerName, 4> kCornerNames{{{Qt::TopLeftCorner, "top-left"},
                                                  {Qt::TopRightCorner, "top-right"},
                                                  {Qt::BottomLeftCorner, "bottom-left"},
                                                  {Qt::BottomRightCorner, "bottom-right"}}};
const QString kNoCorner = QStringLiteral("none");

const QString kFixedOffsets = QStringLiteral("fixed-offsets");
const QString kRealPlaces = QStringLiteral("real-places");

QString faceGroup(int index)
{
    return QStringLiteral("Face%1").arg(index);
}

// The face number of a group "Face<N>", or -1.
int faceIndex(const QString& group)
{
    // Leading zeros are refused so that each face has one spelling: "Face1" gives 1, "Face01"
    // gives -1. At most nine digits (999,999,999) keep toInt within an int.
    static const QRegularExpression pattern(QStringLiteral("^Face(0|[1-9][0-9]{0,8})$"));
    const QRegularExpressionMatch match = pattern.match(group);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString pointText(const QPoint& p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString cornerText(const Anchor& corner)
{
    for (const CornerName& c : kCornerNames) {
        // An empty anchor equals no corner in the table, so a dragged window falls through to
        // "none".
        if (corner == c.corner)
            return QString::fromLatin1(c.name);
    }
    return kNoCorner;
}

// Whole numbers separated by commas, exactly count of them.
std::optional<std::vector<int>> numbers(const QString& text, qsizetype count)
{
    // split keeps empty parts, so "1,,2" has three parts and is refused where two are wanted; a
    // part that is empty or not a number fails in toInt. Spaces around a number are allowed.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        return std::nullopt;
    std::vector<int> result;
    for (const QString& part : parts) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        result.push_back(n);
    }
    return result;
}

// UTC milliseconds since 1970 as a date-time value.
double dateTimeFromUtcMilliseconds(qint64 ms)
{
    qint64 seconds = ms / 1000;
    int millisecond = int(ms % 1000);
    // Division truncates toward zero, so a moment before 1970 leaves a negative remainder.
    // Borrowing a second brings it into 0..999: -1 ms becomes second -1 and millisecond 999.
    if (millisecond < 0) {
        millisecond += 1000;
        --seconds;
    }
    return dateTimeFromSecondsSince1970(seconds, millisecond);
}

QString dueText(double dueTime)
{
    // The text carries its UTC zone, which readCountdown insists on when reading it back.
    return QDateTime::fromMSecsSinceEpoch(millisecondsSince1970(dueTime), QTimeZone::utc())
        .toString(Qt::ISODateWithMs);
}

// The words of a problem, in the language the program speaks.
struct Problem {
    // The same translation context as the default message in Settings.h.
    Q_DECLARE_TR_FUNCTIONS(model::Settings)
};

// Reads the values one by one; each value that cannot be used leaves the default where it is and adds a problem.
class Reader {
public:
    // Only a reference is kept, so the values must outlive the reader.
    explicit Reader(const SettingsValues& values) : values_(values) {}

    QStringList problems;

    std::optional<QString> text(const QString& key) const
    {
        const auto it = values_.find(key);
        return it == values_.end() ? std::nullopt : std::optional<QString>(*it);
    }

    void problem(const QString& key, const QString& what, const QString& used)
    {
        // The key must be present, since its text is dereferenced here. All four texts go into one
        // arg call, so a "%1" inside a value from the file is not taken for a placeholder.
        problems << Problem::tr("%1=%2 は、%3ではないため「%4」とします").arg(key, *text(key), what, used);
    }

    // value comes in holding the default. It is changed only by a usable text, so a problem can
    // report it as the value used.
    void readBool(const QString& key, bool& value)
    {
        const auto t = text(key);
        if (!t)
            return;
        if (t->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            value = true;
        else if (t->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            value = false;
        else
            problem(key, Problem::tr("true か false の値"), boolText(value));
    }

    void readPoint(const QString& key, QPoint& value)
    {
        const auto t = text(key);
        if (!t)
            return;
        if (const auto n = numbers(*t, 2))
            value = QPoint((*n)[0], (*n)[1]);
        else
            problem(key, Problem::tr("x,y の形の点"), pointText(value));
    }

private:
    const SettingsValues& values_;
};

// The corner a name in the file stands for, no corner for "none", or nothing for a name that is neither.
std::optional<Anchor> cornerNamed(const QString& name)
{
    // Two levels of optional: the outer one holds a value because the name is known, the inner one
    // is empty because the window was dragged. An unknown name leaves the outer one empty.
    if (name == kNoCorner)
        return Anchor();
    for (const CornerName& c : kCornerNames) {
        if (name == QLatin1String(c.name))
            return c.corner;
    }
    return std::nullopt;
}

FacePlacement readPlacement(Reader& reader, const QString& group)
{
    const QString cornerKey = group + QStringLiteral("Corner");
    const auto name = reader.text(cornerKey);
    // Without a usable corner the face's Offset, Monitor and Position are not looked at, since
    // their meaning depends on the corner.
    if (!name)
        return startPlacement();
    const std::optional<Anchor> corner = cornerNamed(*name);
    if (!corner) {
        reader.problem(cornerKey, Problem::tr("top-left、top-right、bottom-left、bottom-right、none のいずれか"),
                       Problem::tr("最初の位置"));
        return startPlacement();
    }
    // Starts with offset 0,0, not the 0,-1 of startPlacement: a face with a Corner but no Offset
    // stands exactly in that corner.
    FacePlacement placement;
    placement.corner = *corner;
    if (!placement.corner) {
        // A missing or unusable Position leaves the point at 0,0.
        reader.readPoint(group + QStringLiteral("Position"), placement.position);
        return placement;
    }
    const QString offsetKey = group + QStringLiteral("Offset");
    // An unreadable text leaves 0,0, which passes the size check below, so one bad offset is
    // reported once.
    reader.readPoint(offsetKey, placement.offset);
    // An offset as large as the face would take the face off its corner's monitor.
    if (std::abs(placement.offset.x()) >= face_layout::kFaceWidth ||
        std::abs(placement.offset.y()) >= face_layout::kFaceHeight) {
        reader.problem(offsetKey, Problem::tr("時計より小さいずれ"), QStringLiteral("0,0"));
        placement.offset = QPoint();
    }
    placement.monitor.name = reader.text(group + QStringLiteral("Monitor")).value_or(QString());
    const QString geometryKey = group + QStringLiteral("MonitorGeometry");
    if (const auto geometry = reader.text(geometryKey)) {
        const auto n = numbers(*geometry, 4);
        // Width and height must be positive: "0,0,1920,0" is refused and the geometry stays empty.
        // The monitor's name is kept either way, as restoredTopLeft looks for the name first.
        if (n && (*n)[2] > 0 && (*n)[3] > 0)
            placement.monitor.geometry = QRect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
        else
            reader.problem(geometryKey, Problem::tr("x,y,幅,高さ の形の長方形"), Problem::tr("なし"));
    }
    return placement;
}

FaceSettings readFace(Reader& reader, int index)
{
    // The slash belongs to the prefix here and in readPlacement, which appends bare names to it.
    const QString group = faceGroup(index) + QLatin1Char('/');
    const auto key = [&](const char* name) { return group + QLatin1String(name); };
    FaceSettings face;

    if (const auto zone = reader.text(key("Zone"))) {
        bool ok = false;
        const int z = zone->trimmed().toInt(&ok);
        // zoneOffset has no offset for a zone outside 1..kZoneCount, so such a number must not get
        // into the settings.
        if (ok && z >= 1 && z <= kZoneCount)
            face.zone = z;
        else
            reader.problem(key("Zone"), Problem::tr("1 から 9 のゾーン"), QString::number(face.zone));
    }

    face.placement = readPlacement(reader, group);

    reader.readBool(key("TitleBar"), face.titled);
    reader.readBool(key("OnTop"), face.onTop);
    reader.readBool(key("AllWorkspaces"), face.allWorkspaces);
    return face;
}

std::optional<RunningCountdown> readCountdown(Reader& reader)
{
    const QString dueKey = QStringLiteral("Countdown/Due");
    const auto due = reader.text(dueKey);
    // Due alone decides whether there is a countdown; SoundAlarm and ShowMessage without it are
    // passed over silently.
    if (!due)
        return std::nullopt;
    const QDateTime moment = QDateTime::fromString(due->trimmed(), Qt::ISODateWithMs);
    // A moment without a zone would be read in whatever zone the machine is in today.
    if (!moment.isValid() || moment.timeSpec() == Qt::LocalTime) {
        reader.problem(dueKey, Problem::tr("2024-01-07T09:05:00.000Z のような時刻"), Problem::tr("簡易タイマーなし"));
        return std::nullopt;
    }
    RunningCountdown countdown;
    countdown.dueTime = dateTimeFromUtcMilliseconds(moment.toMSecsSinceEpoch());
    reader.readBool(QStringLiteral("Countdown/SoundAlarm"), countdown.alarm);
    reader.readBool(QStringLiteral("Countdown/ShowMessage"), countdown.message);
    // Both flags default to false, so a Due without either key ends here too. A countdown that
    // would neither sound nor show anything is dropped, even though its moment was readable.
    if (!countdown.alarm && !countdown.message) {
        reader.problems
            << Problem::tr("Countdown/Due があるのに SoundAlarm も ShowMessage もないため、簡易タイマーなしとします");
        return std::nullopt;
    }
    return countdown;
}

} // namespace

CheckedSettings settingsFromValues(const SettingsValues& values)
{
    Reader reader(values);
    Settings settings;

    if (const auto mode = reader.text(kModeKey)) {
        // Compared exactly, case included, unlike the true and false of readBool.
        if (*mode == kFixedOffsets)
            settings.zoneMode = ZoneMode::FixedOffsets;
        else if (*mode == kRealPlaces)
            settings.zoneMode = ZoneMode::RealPlaces;
        else
            reader.problem(kModeKey, Problem::tr("%1 か %2 の値").arg(kFixedOffsets, kRealPlaces), kFixedOffsets);
    }

    // Collected first, because the faces must be read by number while the map's keys are in text
    // order. The set drops the repeats that come from a face's several keys.
    std::set<int> faceIndices;
    for (const QString& key : values.keys()) {
        // Any key within a Face<N> group announces that face, even one with an unknown name. A key
        // without a slash, or starting with one, has no group.
        if (const qsizetype slash = key.indexOf(QLatin1Char('/')); slash > 0) {
            if (const int index = faceIndex(key.left(slash)); index >= 0)
                faceIndices.insert(index);
        }
    }
    // Settings starts with one default face, which must go before faces from the file are
    // appended, or Face0 would land in the second place.
    if (!faceIndices.empty())
        settings.faces.clear();
    // Stops at the first gap: with Face0, Face1 and Face3 two faces are read, and Face3 is
    // reported below because 3 >= 2.
    for (int index = 0; index < kMaxFaces && faceIndices.count(index); ++index)
        settings.faces.push_back(readFace(reader, index));
    // Reached when Face0 is missing, whatever other faces there are. Settings must hold at least
    // one face.
    if (settings.faces.empty())
        settings.faces.push_back(FaceSettings{});
    for (const int index : faceIndices) {
        if (index >= int(settings.faces.size()))
            reader.problems << Problem::tr("[%1] は使いません (時計は Face0 から Face%2 まで欠番なしで並びます)")
                                   .arg(faceGroup(index))
                                   .arg(kMaxFaces - 1);
    }

    const QString messageKey = QStringLiteral("Countdown/Message");
    if (const auto message = reader.text(messageKey)) {
        const std::u16string_view text(reinterpret_cast<const char16_t*>(message->utf16()), message->size());
        // The result counts UTF-16 units, as left() does, so it can serve as the length of the
        // prefix. With 44 bytes, 22 full-width characters fit. An empty message is kept as empty;
        // only a missing key leaves the default.
        const std::size_t fit = shiftJisFit(text, kMessageMaxBytes);
        settings.messageText = message->left(qsizetype(fit));
        if (fit < text.size())
            reader.problems << Problem::tr("%1 が Shift-JIS で %2 バイトより長いため、収まるように切り詰めます")
                                   .arg(messageKey)
                                   .arg(kMessageMaxBytes);
    }
    settings.countdown = readCountdown(reader);

    return {std::move(settings), std::move(reader.problems)};
}

SettingsValues valuesFromSettings(const Settings& settings)
{
    SettingsValues values;
    values.insert(kModeKey, settings.zoneMode == ZoneMode::RealPlaces ? kRealPlaces : kFixedOffsets);
    for (int index = 0; index < int(settings.faces.size()); ++index) {
        const FaceSettings& face = settings.faces[std::size_t(index)];
        const QString group = faceGroup(index) + QLatin1Char('/');
        const auto key = [&](const char* name) { return group + QLatin1String(name); };
        values.insert(key("Zone"), QString::number(face.zone));
        values.insert(key("Corner"), cornerText(face.placement.corner));
        // Writes just the keys readPlacement reads for this kind of placement. An empty monitor
        // name or geometry is left out; a written empty rectangle would be reported as a problem
        // on the next reading.
        if (face.placement.corner) {
            values.insert(key("Offset"), pointText(face.placement.offset));
            if (!face.placement.monitor.name.isEmpty())
                values.insert(key("Monitor"), face.placement.monitor.name);
            if (!face.placement.monitor.geometry.isEmpty())
                values.insert(key("MonitorGeometry"), rectText(face.placement.monitor.geometry));
        } else {
            values.insert(key("Position"), pointText(face.placement.position));
        }
        values.insert(key("TitleBar"), boolText(face.titled));
        values.insert(key("OnTop"), boolText(face.onTop));
        values.insert(key("AllWorkspaces"), boolText(face.allWorkspaces));
    }
    // Written even while it is still the default, so the next start takes this text and not the
    // default of the language then spoken.
    values.insert(QStringLiteral("Countdown/Message"), settings.messageText);
    if (settings.countdown) {
        values.insert(QStringLiteral("Countdown/Due"), dueText(settings.countdown->dueTime));
        values.insert(QStringLiteral("Countdown/SoundAlarm"), boolText(settings.countdown->alarm));
        values.insert(QStringLiteral("Countdown/ShowMessage"), boolText(settings.countdown->message));
    }
    return values;
}

bool isSettingsKey(const QString& key)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return key == kModeKey;
    // Splits at the first slash only, so "Face0/Zone/x" has the name "Zone/x" and is no setting.
    const QString group = key.left(slash);
    const QString name = key.mid(slash + 1);
    if (group == kCountdownGroup)
        return kCountdownNames.contains(name);
    // The number is not held against kMaxFaces: "Face12/Zone" counts as a settings key although
    // settingsFromValues would not use that face.
    return faceIndex(group) >= 0 && kFaceNames.contains(name);
}

} // namespace model
