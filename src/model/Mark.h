#pragma once
// One of the face's nine marks, the zones 1 to 9. A Mark is made only from a number in that range, so whatever
// holds one needs no check of its own; 0 stands for no mark (a face whose pictures could not be read, a point
// beside the marks) and is no Mark.
#include <array>
#include <cstddef>
#include <optional>

namespace model {

class Mark {
public:
    static constexpr int kCount = 9;

    // The mark numbered number; none outside 1..9.
    static constexpr std::optional<Mark> of(int number)
    {
        return number >= 1 && number <= kCount ? std::optional<Mark>(Mark(number)) : std::nullopt;
    }
    // Every mark, 1 first.
    static constexpr std::array<Mark, kCount> all()
    {
        return {Mark(1), Mark(2), Mark(3), Mark(4), Mark(5), Mark(6), Mark(7), Mark(8), Mark(9)};
    }

    constexpr int number() const { return number_; }
    // Its place in a table of the nine marks, 0 for mark 1.
    constexpr std::size_t index() const { return std::size_t(number_ - 1); }

    friend constexpr bool operator==(Mark, Mark) = default;

private:
    constexpr explicit Mark(int number) : number_(number) {}
    int number_;
};

} // namespace model
