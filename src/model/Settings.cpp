#include "model/Settings.h"

#include "model/AlarmSettings.h"
#include "model/DateTime.h"
#include "model/FaceLayout.h"
#include "model/Mark.h"
#include "model/ShiftJis.h"
#include "model/UtcMoment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string_view>

namespace model {

namespace {

// The words of a problem, in the language the program speaks.
struct Problem {
    Q_DECLARE_TR_FUNCTIONS(model::Settings)
};

struct CornerName {
    Qt::Corner corner;
    const char* name;
};
constexpr std::array<CornerName, 4> kCornerNames{{{Qt::TopLeftCorner, "top-left"},
                                                  {Qt::TopRightCorner, "top-right"},
                                                  {Qt::BottomLeftCorner, "bottom-left"},
                                                  {Qt::BottomRightCorner, "bottom-right"}}};
const QString kNoCorner = QStringLiteral("none");

const QString kFixedOffsets = QStringLiteral("fixed-offsets");
const QString kRealPlaces = QStringLiteral("real-places");
const QString kCountdownGroup = QStringLiteral("Countdown");
const QString kMarkGroup = QStringLiteral("Mark");

QString faceGroup(int index)
{
    return QStringLiteral("Face%1").arg(index);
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
        if (corner == c.corner)
            return QString::fromLatin1(c.name);
    }
    return kNoCorner;
}

// The corner a name in the file stands for, no corner for "none", or nothing for a name that is neither.
std::optional<Anchor> cornerNamed(const QString& name)
{
    if (name == kNoCorner)
        return Anchor();
    for (const CornerName& c : kCornerNames) {
        if (name == QLatin1String(c.name))
            return c.corner;
    }
    return std::nullopt;
}

QString dueText(double dueTime)
{
    return utcMomentText(millisecondsSince1970(dueTime));
}

// UTC milliseconds since 1970 as a date-time value.
double dateTimeFromUtcMilliseconds(qint64 ms)
{
    qint64 seconds = ms / 1000;
    int millisecond = int(ms % 1000);
    if (millisecond < 0) {
        millisecond += 1000;
        --seconds;
    }
    return dateTimeFromSecondsSince1970(seconds, millisecond);
}

// Whole numbers separated by commas, exactly count of them (a number too large for an int is none).
std::optional<std::vector<int>> numbers(const QString& text, qsizetype count)
{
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

bool isCoordinate(int n)
{
    return n >= -kMaxCoordinate && n <= kMaxCoordinate;
}

bool isSize(int n)
{
    return n >= 1 && n <= kMaxSize;
}

// Two capital letters of ISO 3166: "SE".
bool isCountryCode(const QString& code)
{
    return code.size() == 2 && std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

// A value that cannot be used: what it should have been, and what is used instead.
QString notA(const QString& key, const QString& text, const QString& what, const QString& used)
{
    return Problem::tr("%1=%2 は、%3ではないため「%4」とします").arg(key, shownText(text), what, used);
}

// The problem with a value, when it could not be used as the file holds it.
using Result = std::optional<QString>;

Result readBool(const QString& key, const QString& text, bool& value)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        value = true;
    else if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        value = false;
    else
        return notA(key, text, Problem::tr("true か false の値"), boolText(value));
    return std::nullopt;
}

Result readPoint(const QString& key, const QString& text, QPoint& value)
{
    const auto n = numbers(text, 2);
    if (!n)
        return notA(key, text, Problem::tr("x,y の形の点"), pointText(value));
    if (!isCoordinate((*n)[0]) || !isCoordinate((*n)[1]))
        return notA(key, text, Problem::tr("%1 から %2 の x,y").arg(-kMaxCoordinate).arg(kMaxCoordinate),
                    pointText(value));
    value = QPoint((*n)[0], (*n)[1]);
    return std::nullopt;
}

// A percentage's text; none for 100, the default, so that a face shown as it always was writes nothing new.
std::optional<QString> percentText(int percent)
{
    if (percent == 100)
        return std::nullopt;
    return QString::number(percent);
}

// One of the percentages a menu offers (Size, Opacity).
template <std::size_t N>
Result readPercent(const QString& key, const QString& text, const std::array<int, N>& allowed, const QString& what,
                   int& value)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (ok && std::find(allowed.begin(), allowed.end(), n) != allowed.end()) {
        value = n;
        return std::nullopt;
    }
    return notA(key, text, what, QString::number(value));
}

// Where a key stands in the file: [General] (a key without a group), [Face<N>], [Countdown] or [Mark<Z>].
enum class Group { General, Face, Countdown, Mark };

// When a key holds a value: always, only for a face in a corner or a dragged face, or only while a countdown runs.
enum class When { Always, InCorner, Dragged, CountdownRuns };

bool applies(When when, const Settings& settings, const FaceSettings& face)
{
    switch (when) {
    case When::Always:
        return true;
    case When::InCorner:
        return face.placement.corner.has_value();
    case When::Dragged:
        return !face.placement.corner.has_value();
    case When::CountdownRuns:
        return settings.countdown.has_value();
    }
    return false;
}

// One key of the settings file. A key is written where it applies (its When) and its value has a text; it is read
// where it applies to what the keys above it in its group gave, and, with an `after`, only once that key of its
// group was found and used: a face without a Corner stands at the start spot whatever its Offset says.
struct Key {
    Group group;
    const char* name;
    When when;
    const char* after;
    // The file's text of the value; none: nothing to write (a monitor without a name, no message of the user's).
    std::optional<QString> (*write)(const Settings&, const FaceSettings&);
    // Takes the file's text of the key into the settings (a key of [General] or [Countdown]) or the face (a key of
    // [Face<N>]); a text that cannot be used leaves the value as it was, and says why.
    Result (*read)(const QString& key, const QString& text, Settings&, FaceSettings&);
};

// Every key, in the order they are read.
// The keys of [Mark<Z>] are read and written for a face that shows mark Z: the FaceSettings they are given has that
// zone.
MarkSettings& markOf(Settings& s, const FaceSettings& f)
{
    return s.marks[std::size_t(f.zone - 1)];
}

const std::array<Key, 23> kKeys{{
    // Mode=fixed-offsets | real-places
    {Group::General, "Mode", When::Always, nullptr,
     [](const Settings& s, const FaceSettings&) -> std::optional<QString> {
         return s.zoneMode == ZoneMode::RealPlaces ? kRealPlaces : kFixedOffsets;
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings&) -> Result {
         if (text == kFixedOffsets)
             s.zoneMode = ZoneMode::FixedOffsets;
         else if (text == kRealPlaces)
             s.zoneMode = ZoneMode::RealPlaces;
         else
             return notA(key, text, Problem::tr("%1 か %2 の値").arg(kFixedOffsets, kRealPlaces), kFixedOffsets);
         return std::nullopt;
     }},
    // Skin=the folder of the skin chosen last (or a skin's name, as --skin takes it); none: the started-in folder's
    {Group::General, "Skin", When::Always, nullptr,
     [](const Settings& s, const FaceSettings&) -> std::optional<QString> { return s.skin; },
     [](const QString&, const QString& text, Settings& s, FaceSettings&) -> Result {
         if (!text.isEmpty())
             s.skin = text;
         return std::nullopt;
     }},
    // PlannerPlaces=the meeting planner's places besides the faces': zone ids separated by commas
    {Group::General, "PlannerPlaces", When::Always, nullptr,
     [](const Settings& s, const FaceSettings&) -> std::optional<QString> {
         if (s.plannerPlaces.isEmpty())
             return std::nullopt;
         return s.plannerPlaces.join(QLatin1Char(','));
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings&) -> Result {
         QStringList places;
         for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
             const QByteArray id = part.trimmed().toLatin1();
             if (id != "UTC" && !QTimeZone::isTimeZoneIdAvailable(id))
                 return notA(key, text, Problem::tr("時間帯データベースの場所をコンマで区切ったもの"),
                             Problem::tr("なし"));
             places << QString::fromLatin1(id);
         }
         s.plannerPlaces = places;
         return std::nullopt;
     }},
    // Face<N>/Zone=1..9
    {Group::Face, "Zone", When::Always, nullptr,
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return QString::number(f.zone); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         bool ok = false;
         const int zone = text.trimmed().toInt(&ok);
         if (!ok || !Mark::of(zone))
             return notA(key, text, Problem::tr("1 から 9 のゾーン"), QString::number(f.zone));
         f.zone = zone;
         return std::nullopt;
     }},
    // Face<N>/Size=100 | 200 | 300 | 400 (per cent; 100 is not written)
    {Group::Face, "Size", When::Always, nullptr,
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return percentText(f.size); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         return readPercent(key, text, kFaceSizes, Problem::tr("100、200、300、400 のいずれか"), f.size);
     }},
    // Face<N>/Opacity=100 | 90 | 75 | 50 (per cent; 100 is not written)
    {Group::Face, "Opacity", When::Always, nullptr,
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return percentText(f.opacity); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         return readPercent(key, text, kFaceOpacities, Problem::tr("100、90、75、50 のいずれか"), f.opacity);
     }},
    // Face<N>/Corner=top-left | top-right | bottom-left | bottom-right | none (dragged)
    {Group::Face, "Corner", When::Always, nullptr,
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return cornerText(f.placement.corner); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         const std::optional<Anchor> corner = cornerNamed(text);
         if (!corner)
             return notA(key, text, Problem::tr("top-left、top-right、bottom-left、bottom-right、none のいずれか"),
                         Problem::tr("最初の位置"));
         f.placement = FacePlacement{};
         f.placement.corner = *corner;
         return std::nullopt;
     }},
    // Face<N>/Offset=x,y  with a corner: from where the corner alone puts the window, less than the face's size
    {Group::Face, "Offset", When::InCorner, "Corner",
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return pointText(f.placement.offset); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         QPoint offset = f.placement.offset;
         if (Result problem = readPoint(key, text, offset))
             return problem;
         // An offset as large as the face would take the face off its corner's monitor.
         if (std::abs(offset.x()) >= face_layout::kFaceWidth || std::abs(offset.y()) >= face_layout::kFaceHeight)
             return notA(key, text, Problem::tr("時計より小さいずれ"), pointText(f.placement.offset));
         f.placement.offset = offset;
         return std::nullopt;
     }},
    // Face<N>/Monitor=name  with a corner: the monitor's name
    {Group::Face, "Monitor", When::InCorner, "Corner",
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> {
         if (f.placement.monitor.name.isEmpty())
             return std::nullopt;
         return f.placement.monitor.name;
     },
     [](const QString&, const QString& text, Settings&, FaceSettings& f) -> Result {
         f.placement.monitor.name = text;
         return std::nullopt;
     }},
    // Face<N>/MonitorGeometry=x,y,width,height  with a corner: the monitor's geometry
    {Group::Face, "MonitorGeometry", When::InCorner, "Corner",
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> {
         if (f.placement.monitor.geometry.isEmpty())
             return std::nullopt;
         return rectText(f.placement.monitor.geometry);
     },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         const auto n = numbers(text, 4);
         if (!n)
             return notA(key, text, Problem::tr("x,y,幅,高さ の形の長方形"), Problem::tr("なし"));
         if (!isCoordinate((*n)[0]) || !isCoordinate((*n)[1]) || !isSize((*n)[2]) || !isSize((*n)[3]))
             return notA(key, text,
                         Problem::tr("x,y が %1 から %2、幅,高さ が 1 から %3 の長方形")
                             .arg(-kMaxCoordinate)
                             .arg(kMaxCoordinate)
                             .arg(kMaxSize),
                         Problem::tr("なし"));
         f.placement.monitor.geometry = QRect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
         return std::nullopt;
     }},
    // Face<N>/Position=x,y  without a corner: the window's outer top-left
    {Group::Face, "Position", When::Dragged, "Corner",
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return pointText(f.placement.position); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         return readPoint(key, text, f.placement.position);
     }},
    // Face<N>/TitleBar, Face<N>/OnTop, Face<N>/AllWorkspaces=true | false
    {Group::Face, "TitleBar", When::Always, nullptr,
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return boolText(f.titled); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         return readBool(key, text, f.titled);
     }},
    {Group::Face, "OnTop", When::Always, nullptr,
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return boolText(f.onTop); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         return readBool(key, text, f.onTop);
     }},
    {Group::Face, "AllWorkspaces", When::Always, nullptr,
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return boolText(f.allWorkspaces); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         return readBool(key, text, f.allWorkspaces);
     }},
    // Countdown/Message=the message text, at most kMessageMaxBytes of Shift-JIS
    {Group::Countdown, "Message", When::Always, nullptr,
     [](const Settings& s, const FaceSettings&) -> std::optional<QString> { return s.messageText; },
     [](const QString& key, const QString& text, Settings& s, FaceSettings&) -> Result {
         const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
         const std::size_t fit = shiftJisFit(units, kMessageMaxBytes);
         s.messageText = text.left(qsizetype(fit));
         if (fit < units.size())
             return Problem::tr("%1 が Shift-JIS で %2 バイトより長いため、収まるように切り詰めます")
                 .arg(key)
                 .arg(kMessageMaxBytes);
         return std::nullopt;
     }},
    // Countdown/Due=a running countdown's due moment, ISO 8601 with its offset from UTC, written in UTC:
    // 2024-01-07T09:05:00.000+00:00
    {Group::Countdown, "Due", When::Always, nullptr,
     [](const Settings& s, const FaceSettings&) -> std::optional<QString> {
         if (!s.countdown)
             return std::nullopt;
         return dueText(s.countdown->dueTime);
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings&) -> Result {
         const std::optional<std::int64_t> moment = utcMomentOf(text);
         if (!moment)
             return notA(key, text, Problem::tr("2024-01-07T09:05:00.000Z のような時刻"),
                         Problem::tr("簡易タイマーなし"));
         s.countdown = RunningCountdown{dateTimeFromUtcMilliseconds(*moment), false, false};
         return std::nullopt;
     }},
    // Countdown/SoundAlarm, Countdown/ShowMessage=true | false  with Due: what the countdown does when it runs out
    {Group::Countdown, "SoundAlarm", When::CountdownRuns, "Due",
     [](const Settings& s, const FaceSettings&) -> std::optional<QString> { return boolText(s.countdown->alarm); },
     [](const QString& key, const QString& text, Settings& s, FaceSettings&) -> Result {
         return readBool(key, text, s.countdown->alarm);
     }},
    {Group::Countdown, "ShowMessage", When::CountdownRuns, "Due",
     [](const Settings& s, const FaceSettings&) -> std::optional<QString> { return boolText(s.countdown->message); },
     [](const QString& key, const QString& text, Settings& s, FaceSettings&) -> Result {
         return readBool(key, text, s.countdown->message);
     }},
    // Mark<Z>/Place=a zone id of the time-zone database: Asia/Kolkata, UTC
    {Group::Mark, "Place", When::Always, nullptr,
     [](const Settings& s, const FaceSettings& f) -> std::optional<QString> {
         const QString& place = s.marks[std::size_t(f.zone - 1)].place;
         return place.isEmpty() ? std::nullopt : std::optional<QString>(place);
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings& f) -> Result {
         const QByteArray id = text.trimmed().toLatin1();
         if (id != "UTC" && !QTimeZone::isTimeZoneIdAvailable(id))
             return notA(key, text, Problem::tr("時間帯データベースの場所"), Problem::tr("印の元の場所"));
         markOf(s, f).place = QString::fromLatin1(id);
         return std::nullopt;
     }},
    // Mark<Z>/Name=a name of one's own, at most kMarkNameMaxLength characters, without control characters
    {Group::Mark, "Name", When::Always, nullptr,
     [](const Settings& s, const FaceSettings& f) -> std::optional<QString> {
         const QString& name = s.marks[std::size_t(f.zone - 1)].name;
         return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings& f) -> Result {
         markOf(s, f).name = cleanedMarkName(text);
         if (markOf(s, f).name != text)
             return Problem::tr("%1 が %2 文字より長いか制御文字を含むため、切り詰めて整えます")
                 .arg(key)
                 .arg(kMarkNameMaxLength);
         return std::nullopt;
     }},
    // Mark<Z>/WorkHours=09:00-18:00, or past midnight 22:00-06:00
    {Group::Mark, "WorkHours", When::Always, nullptr,
     [](const Settings& s, const FaceSettings& f) -> std::optional<QString> {
         const std::optional<HoursOfDay>& hours = s.marks[std::size_t(f.zone - 1)].workHours;
         return hours ? std::optional<QString>(workHoursText(hours->start, hours->end)) : std::nullopt;
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings& f) -> Result {
         const std::optional<HoursOfDay> hours = parseWorkHours(text.trimmed());
         if (!hours)
             return notA(key, text, Problem::tr("08:30-17:00 のような勤務時間"), QStringLiteral("09:00-18:00"));
         markOf(s, f).workHours = hours;
         return std::nullopt;
     }},
    // Mark<Z>/WorkDays=mon-fri, sun-thu, sat,sun: the days the place works
    {Group::Mark, "WorkDays", When::Always, nullptr,
     [](const Settings& s, const FaceSettings& f) -> std::optional<QString> {
         const std::optional<WorkDays>& days = s.marks[std::size_t(f.zone - 1)].workDays;
         return days ? std::optional<QString>(workDaysText(*days)) : std::nullopt;
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings& f) -> Result {
         const std::optional<WorkDays> days = parseWorkDays(text.trimmed());
         if (!days)
             return notA(key, text, Problem::tr("mon-fri、sun-thu のような曜日"), Problem::tr("その国の勤務日"));
         markOf(s, f).workDays = days;
         return std::nullopt;
     }},
    // Mark<Z>/Country=the ISO 3166 code of the city chosen for the mark's place (its flag): SE
    {Group::Mark, "Country", When::Always, nullptr,
     [](const Settings& s, const FaceSettings& f) -> std::optional<QString> {
         const QString& country = s.marks[std::size_t(f.zone - 1)].country;
         return country.isEmpty() ? std::nullopt : std::optional<QString>(country);
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings& f) -> Result {
         const QString code = text.trimmed();
         if (!isCountryCode(code))
             return notA(key, text, Problem::tr("国コード (SE など)"), Problem::tr("時間帯の国"));
         markOf(s, f).country = code;
         return std::nullopt;
     }},
}};

QString groupPrefix(Group group, int face)
{
    switch (group) {
    case Group::General:
        return QString();
    case Group::Face:
        return faceGroup(face) + QLatin1Char('/');
    case Group::Countdown:
        return kCountdownGroup + QLatin1Char('/');
    case Group::Mark:
        return kMarkGroup + QString::number(face) + QLatin1Char('/');
    }
    return QString();
}

// Reads the keys of one group in the table's order.
void readGroup(Group group, int faceIndex, const SettingsValues& values, Settings& settings, FaceSettings& face,
               QStringList& problems)
{
    const QString prefix = groupPrefix(group, faceIndex);
    QStringList used;
    for (const Key& k : kKeys) {
        if (k.group != group || (k.after && !used.contains(QLatin1String(k.after))) || !applies(k.when, settings, face))
            continue;
        const QString key = prefix + QLatin1String(k.name);
        const auto it = values.constFind(key);
        if (it == values.cend())
            continue;
        if (const Result problem = k.read(key, *it, settings, face))
            problems << *problem;
        else
            used << QLatin1String(k.name);
    }
}

// A group written as the clock writes one of its own but for case or the writing of its number: [face0],
// [COUNTDOWN], [Face01].
bool isVariantGroup(const QString& group)
{
    static const QRegularExpression facePattern(QStringLiteral("^face[0-9]+$"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (group.compare(kCountdownGroup, Qt::CaseInsensitive) == 0)
        return group != kCountdownGroup;
    return faceNumber(group) < 0 && facePattern.match(group).hasMatch();
}

// The mark of a group "Mark<Z>", Z 1..9, or 0.
int markNumber(QStringView group)
{
    if (group.size() != kMarkGroup.size() + 1 || !group.startsWith(kMarkGroup))
        return 0;
    const int zone = group.back().digitValue();
    return Mark::of(zone) ? zone : 0;
}

} // namespace

QString cleanedMarkName(const QString& name)
{
    QString cleaned;
    int length = 0;
    for (const char32_t c : name.toUcs4()) {
        if (length == kMarkNameMaxLength)
            break;
        if (QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Separator_Line ||
            QChar::category(c) == QChar::Separator_Paragraph)
            continue;
        cleaned += QStringView(QChar::fromUcs4(c));
        ++length;
    }
    return cleaned;
}

int faceNumber(const QString& group)
{
    static const QRegularExpression pattern(QStringLiteral("^Face(0|[1-9][0-9]{0,8})$"));
    const QRegularExpressionMatch match = pattern.match(group);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString shownText(const QString& text, qsizetype longest)
{
    // Enough UTF-16 units for one character more than is shown, also where every character is a surrogate pair.
    const QList<uint> characters = text.left(2 * (longest + 1)).toUcs4();
    QString shown;
    for (qsizetype i = 0; i < std::min(longest, characters.size()); ++i) {
        const uint c = characters[i];
        if (QChar::isPrint(c) && QChar::category(c) != QChar::Separator_Line &&
            QChar::category(c) != QChar::Separator_Paragraph)
            shown += QStringView(QChar::fromUcs4(c));
        else
            shown += QLatin1Char('?');
    }
    if (characters.size() > longest)
        shown += QChar(0x2026);
    return shown;
}

QString namedList(const QStringList& names)
{
    constexpr qsizetype kNamed = 3;
    QStringList shown;
    for (const QString& name : names.first(std::min(kNamed, names.size())))
        shown << shownText(name);
    const QString list = shown.join(Problem::tr("、", "between two names in a list"));
    if (names.size() <= kNamed)
        return list;
    return Problem::tr("%1 ほか %2 個").arg(list).arg(names.size() - kNamed);
}

bool isSettingsKey(const QString& key)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    const QStringView group = slash < 0 ? QStringView() : QStringView(key).left(slash);
    const QStringView name = slash < 0 ? QStringView(key) : QStringView(key).mid(slash + 1);
    Group kind = Group::General;
    if (slash >= 0) {
        if (group == kCountdownGroup)
            kind = Group::Countdown;
        else if (markNumber(group) > 0)
            kind = Group::Mark;
        else if (faceNumber(group.toString()) >= 0)
            kind = Group::Face;
        else
            return false;
    }
    for (const Key& k : kKeys) {
        if (k.group == kind && name == QLatin1String(k.name))
            return true;
    }
    return false;
}

CheckedSettings settingsFromValues(const SettingsValues& values)
{
    Settings settings;
    QStringList problems;
    FaceSettings noFace; // what a key of [General] or [Countdown] is given for a face, and leaves alone

    readGroup(Group::General, 0, values, settings, noFace, problems);

    // Every key in a group Face<N> makes a face, known key or not.
    std::set<int> faceNumbers;
    for (auto it = values.keyBegin(); it != values.keyEnd(); ++it) {
        if (const qsizetype slash = it->indexOf(QLatin1Char('/')); slash > 0) {
            if (const int number = faceNumber(it->left(slash)); number >= 0)
                faceNumbers.insert(number);
        }
    }
    settings.faces.clear();
    QStringList unusedFaces;
    for (const int number : faceNumbers) {
        if (int(settings.faces.size()) == kMaxFaces) {
            unusedFaces << QLatin1Char('[') + faceGroup(number) + QLatin1Char(']');
            continue;
        }
        FaceSettings face;
        readGroup(Group::Face, number, values, settings, face, problems);
        settings.faces.push_back(face);
    }
    if (settings.faces.empty())
        settings.faces.emplace_back();
    if (!unusedFaces.isEmpty())
        problems << Problem::tr("%1 は使いません (時計は %2 個までです)").arg(namedList(unusedFaces)).arg(kMaxFaces);

    readGroup(Group::Countdown, 0, values, settings, noFace, problems);
    for (int zone = 1; zone <= kZoneCount; ++zone) {
        FaceSettings showing;
        showing.zone = zone;
        readGroup(Group::Mark, zone, values, settings, showing, problems);
    }
    if (settings.countdown && !settings.countdown->alarm && !settings.countdown->message) {
        problems << Problem::tr(
            "Countdown/Due があるのに SoundAlarm も ShowMessage もないため、簡易タイマーなしとします");
        settings.countdown.reset();
    }
    readAlarmGroups(values, settings.alarms, settings.timers, problems);

    // The keys it does not know, and groups written almost as its own: named, not used. The keys come sorted, so the
    // keys of one group stand together.
    QStringList unknownKeys;
    QStringList variantGroups;
    for (auto it = values.keyBegin(); it != values.keyEnd(); ++it) {
        if (isSettingsKey(*it) || isAlarmSettingsKey(*it))
            continue;
        const qsizetype slash = it->indexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? QString() : it->left(slash);
        if (slash >= 0 && isVariantGroup(group)) {
            const QString named = QLatin1Char('[') + group + QLatin1Char(']');
            if (variantGroups.isEmpty() || variantGroups.back() != named)
                variantGroups << named;
        } else {
            unknownKeys << *it;
        }
    }
    if (!unknownKeys.isEmpty())
        problems << Problem::tr("時計の知らないキー %1 は使いません").arg(namedList(unknownKeys));
    if (!variantGroups.isEmpty())
        problems << Problem::tr("%1 は時計のグループの書き方 ([Face0]、[Countdown] など) と違うため使いません")
                        .arg(namedList(variantGroups));

    return {std::move(settings), std::move(problems)};
}

SettingsValues valuesFromSettings(const Settings& settings)
{
    SettingsValues values;
    const FaceSettings noFace;
    const auto writeGroup = [&](Group group, int index, const FaceSettings& face) {
        const QString prefix = groupPrefix(group, index);
        for (const Key& k : kKeys) {
            if (k.group != group || !applies(k.when, settings, face))
                continue;
            if (const std::optional<QString> text = k.write(settings, face))
                values.insert(prefix + QLatin1String(k.name), *text);
        }
    };
    writeGroup(Group::General, 0, noFace);
    for (std::size_t index = 0; index < settings.faces.size(); ++index)
        writeGroup(Group::Face, int(index), settings.faces[index]);
    writeGroup(Group::Countdown, 0, noFace);
    writeAlarmGroups(settings.alarms, settings.timers, values);
    for (int zone = 1; zone <= kZoneCount; ++zone) {
        FaceSettings showing;
        showing.zone = zone;
        writeGroup(Group::Mark, zone, showing);
    }
    return values;
}

} // namespace model
