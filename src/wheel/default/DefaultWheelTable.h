// The default wheel's result table: 21 ranges of the wheel's rotation (degrees, counter-
// clockwise, 0 to under 360), each naming the club and the nation shown when the wheel rests
// in it, with their entries in ChangeLogo's list. Rows are tested in order and a later row
// that also holds wins. Bounds are single-precision, except the upper bounds of rows 11 and
// 13, which are compared in double precision (so at their float values two rows hold).
// Read by Controller's result step and by DefaultWheelPicture, which paints the pictures
// from this table so that picture and result cannot disagree.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace rz {

class DefaultWheelTable {
public:
    struct Row {
        float lo;
        float hi;
        double hiDouble;   // used instead of hi when comparesHiInDouble
        bool comparesHiInDouble;
        bool wraps;        // x >= lo or x < hi (the row across 0 degrees)
        const char* club;
        std::int32_t clubLogo;
        const char* nation;
        std::int32_t nationLogo;
        bool holds(float x) const;
        const char* name(bool club) const;
        std::int32_t logo(bool club) const;
    };
    static constexpr int RowCount = 21;
    static constexpr int LogoCount = 42;  // logo entries 1 .. 42

    static const std::array<Row, RowCount>& rows();
    // The row whose team is shown for rotation x: the last row in test order that holds,
    // or -1 when none does.
    static int rowAt(float x);
    // The catalogue's name of the team behind logo entry 1 .. 42 (some differ from the table's
    // own texts: "Borussia Dortmund" for "Dortmund", "Inter" for "Inter Milan"), or "".
    static std::string catalogueNameOfLogo(std::int32_t logo);
    // The team name shown for logo entry 1 .. 42, or "".
    static std::string tableNameOfLogo(std::int32_t logo);
};

}  // namespace rz
