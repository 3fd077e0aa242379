#pragma once
// What rings now: a row for each alarm or timer that rings, in the order each began, until it is stopped or snoozed
// (in any order). The rows share one sound, which repeats while any row's sound has not yet given up, and one
// window, which shows the rows that are to be seen there and is titled with their titles joined by " · ". A row
// that is heard and not seen (an alarm set to sound only) is told by a desktop notification; where none can be
// shown, it is moved into the window, so that there is always a way to stop it. Times are the machine's elapsed
// milliseconds.
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace model {

class RingingRows {
public:
    using Id = std::uint64_t;

    struct Row {
        Id id = 0;
        QString title;               // what the window's title and the row's heading call it
        bool sound = true;           // it is heard
        std::int64_t soundEndMs = 0; // its sound gives up then
        bool inWindow = true;        // it is seen in the window
        friend bool operator==(const Row&, const Row&) = default;
    };

    // A new row at the end; its id is never given to another row. A row that is heard gives up
    // giveUpMs after startMs.
    Id join(const QString& title, bool sound, bool inWindow, std::int64_t startMs, std::int64_t giveUpMs);
    // Takes a row out (it was stopped or snoozed); none where it is not ringing (answered already).
    std::optional<Row> take(Id id);
    // Takes out every row the window shows, in order (the window's Stop All, its close box); the rows only heard
    // ring on.
    std::vector<Row> takeWindowRows();
    // Moves a row into the window; false where it rings no more or is there already.
    bool showInWindow(Id id);

    const std::vector<Row>& rows() const { return rows_; }
    bool empty() const { return rows_.empty(); }
    const Row* find(Id id) const;
    // The rows the window shows, in order.
    std::vector<Row> windowRows() const;
    // Whether the window offers to stop every row it shows at once: it shows more than one.
    bool offersStopAll() const;
    // The window's title: the titles of the rows it shows, joined by " · ".
    QString windowTitle() const;
    // Whether the sound is to be heard at nowMs: some row is heard and has not given up.
    bool soundsAt(std::int64_t nowMs) const;

private:
    std::vector<Row> rows_;
    Id lastId_ = 0;
};

} // namespace model
