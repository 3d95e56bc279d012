// A list of recently used strings: opened file paths, searched texts, replacement texts.
#pragma once

#include <QString>

namespace octaro {

class TRecentList {
public:
    virtual ~TRecentList() = default;
    // Puts `entry` at `index` when the list accepts it.
    virtual void Insert(int index, const QString& entry) = 0;
};

} // namespace octaro
