// An object holding what a settings file holds: switches, numbers, names, single floats, a set,
// nine brushes and one shortcut line per action. It extends the tests' settings sample with the
// rest of such a file.
#pragma once

#include "TestComponents.h"

#include <QObject>

namespace octaro::bench {

// Adds properties to the tests' sample class. The brushes are exposed as CONSTANT pointers into
// this object's own array, so a property always reaches the same brush object.
class TBenchSettings : public fixtures::TSettingsSample {
    Q_OBJECT
    Q_PROPERTY(int VisualStyleIndex MEMBER FVisualStyleIndex)
    Q_PROPERTY(bool AllowFileDrop MEMBER FAllowFileDrop)
    Q_PROPERTY(int GroupThresh MEMBER FGroupThresh)
    Q_PROPERTY(QString FontName MEMBER FFontName)
    Q_PROPERTY(int FontStyle MEMBER FFontStyle)
    Q_PROPERTY(quint8 DefGroupPerRow MEMBER FDefGroupPerRow)
    Q_PROPERTY(float DefTopSpacing MEMBER FDefTopSpacing)
    Q_PROPERTY(octaro::fixtures::TBrush* CharBackground MEMBER FCharBackground CONSTANT)
    Q_PROPERTY(octaro::fixtures::TBrush* AddrForeground MEMBER FAddrForeground CONSTANT)
    Q_PROPERTY(octaro::fixtures::TBrush* HexOddForeground MEMBER FHexOddForeground CONSTANT)
    Q_PROPERTY(octaro::fixtures::TBrush* HexEvenForeground MEMBER FHexEvenForeground CONSTANT)
    Q_PROPERTY(octaro::fixtures::TBrush* CharForeground MEMBER FCharForeground CONSTANT)
    Q_PROPERTY(octaro::fixtures::TBrush* ActiveLineBackground MEMBER FActiveLineBackground CONSTANT)
    Q_PROPERTY(octaro::fixtures::TBrush* SelectBackground MEMBER FSelectBackground CONSTANT)
    Q_PROPERTY(bool AlwaysOnTop MEMBER FAlwaysOnTop)
    Q_PROPERTY(bool AutoHistoryList MEMBER FAutoHistoryList)
    Q_CLASSINFO("default:FontName", "")
    Q_CLASSINFO("default:DefTopSpacing", "0")

public:
    // Every field starts at zero, false or empty; Fill sets the ones the benchmark needs to
    // differ.
    int FVisualStyleIndex = 0;
    bool FAllowFileDrop = false;
    int FGroupThresh = 0;
    QString FFontName;
    int FFontStyle = 0;
    // An 8-bit value, 0 to 255; Fill sets 16.
    quint8 FDefGroupPerRow = 0;
    // Fill sets 2, away from the "0" listed as its default in the class info.
    float FDefTopSpacing = 0;
    // Storage behind the seven brush pointers below, which hold elements 0 to 6 in order and are
    // never reassigned.
    fixtures::TBrush FBrushes[7];
    fixtures::TBrush* FCharBackground = &FBrushes[0];
    fixtures::TBrush* FAddrForeground = &FBrushes[1];
    fixtures::TBrush* FHexOddForeground = &FBrushes[2];
    fixtures::TBrush* FHexEvenForeground = &FBrushes[3];
    fixtures::TBrush* FCharForeground = &FBrushes[4];
    fixtures::TBrush* FActiveLineBackground = &FBrushes[5];
    fixtures::TBrush* FSelectBackground = &FBrushes[6];
    bool FAlwaysOnTop = false;
    bool FAutoHistoryList = false;
};

} // namespace octaro::bench
