// The enumerations the controls stream by name: alignments and dock-area directions.
#pragma once

#include <QObject>

namespace octaro::vg {
Q_NAMESPACE

// The numbers are the control pack's; only the names reach a stream.
enum TvgAlign { vaNone = 0, vaTop = 5, vaLeft = 6, vaRight = 7, vaBottom = 8, vaClient = 13 };
Q_ENUM_NS(TvgAlign)

enum TAreaDirection { adVertical, adHorizontal };
Q_ENUM_NS(TAreaDirection)

} // namespace octaro::vg

namespace octaro {
using vg::TAreaDirection;
using vg::TvgAlign;
using enum vg::TvgAlign;
using enum vg::TAreaDirection;
} // namespace octaro
