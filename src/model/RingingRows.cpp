/*
 * Keeps the ringing rows in one vector, in the order they joined, and answers each question by a
 * pass over it. join appends a row and returns its id, by which the other methods find it again.
 * take and takeWindowRows remove rows and hand them back as copies. The title, the Stop All offer
 * and the sound are worked out afresh at each call, so nothing has to be kept in step with the
 * rows.
 */
#include "model/RingingRows.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace model {

RingingRows::Id RingingRows::join(const QString& title, bool sound, bool inWindow, std::int64_t startMs,
                                  std::int64_t giveUpMs)
{
    // The id is counted up before it is used, so the first row gets 1 and no row has the default
    // id 0.
    rows_.push_back({++lastId_, title, sound, sound ? startMs + giveUpMs : startMs, inWindow});
    return lastId_;
}

std::optional<RingingRows::Row> RingingRows::take(Id id)
{
    const auto it = std::find_if(rows_.begin(), rows_.end(), [id](const Row& row) { return row.id == id; });
    if (it == rows_.end())
        return std::nullopt;
    // Copied first, since erase destroys the row the iterator points to.
    Row row = *it;
    rows_.erase(it);
    return row;
}

std::vector<RingingRows::Row> RingingRows::takeWindowRows()
{
    std::vector<Row> taken = windowRows();
    std::erase_if(rows_, [](const Row& row) { return row.inWindow; });
    return taken;
}

bool RingingRows::showInWindow(Id id)
{
    const auto it = std::find_if(rows_.begin(), rows_.end(), [id](const Row& row) { return row.id == id; });
    if (it == rows_.end() || it->inWindow)
        return false;
    it->inWindow = true;
    return true;
}

const RingingRows::Row* RingingRows::find(Id id) const
{
    const auto it = std::find_if(rows_.begin(), rows_.end(), [id](const Row& row) { return row.id == id; });
    // The pointer leads into the vector, so it holds only until a row is added or removed.
    return it == rows_.end() ? nullptr : &*it;
}

std::vector<RingingRows::Row> RingingRows::windowRows() const
{
    std::vector<Row> shown;
    std::copy_if(rows_.begin(), rows_.end(), std::back_inserter(shown), [](const Row& row) { return row.inWindow; });
    return shown;
}

bool RingingRows::offersStopAll() const
{
    return windowRows().size() > 1;
}

QString RingingRows::windowTitle() const
{
    QStringList titles;
    for (const Row& row : rows_) {
        if (row.inWindow)
            titles << row.title;
    }
    return titles.join(QStringLiteral(" · "));
}

bool RingingRows::soundsAt(std::int64_t nowMs) const
{
    // The end is exclusive: a row begun at 1000 that gives up after 500 is heard at 1499 and
    // silent at 1500.
    return std::any_of(rows_.begin(), rows_.end(),
                       [nowMs](const Row& row) { return row.sound && nowMs < row.soundEndMs; });
}

} // namespace model
