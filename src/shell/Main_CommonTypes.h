// Types the main window shares with its commands and widgets.
#pragma once

#include <QFlags>
#include <QString>

namespace octaro {

enum TOctaroOption {
    oPurgeHistoryOnSave = 0x1,
    oAutoInspect = 0x2,
    oAutoHistory = 0x4,
    oAutoBitRead = 0x8,
    oWidgetAnim = 0x10,
    oFocus = 0x20,
    oWidgetOnTop = 0x40,
    oNotify = 0x80,
    oDragFile = 0x100,
    oDragStreamDisk = 0x200,
    oAnimateCaret = 0x400,
};
Q_DECLARE_FLAGS(TOctaroOptions, TOctaroOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOctaroOptions)

inline constexpr TOctaroOptions kDefaultOctaroOptions =
    TOctaroOptions(oAutoInspect | oAutoHistory | oAutoBitRead | oNotify);

// A long path of an existing file shortened to its first three characters, "...", a separator
// and the file name; any other name as it is.
QString ShortName(const QString& name);
// A document's name as messages show it: shortened, in double quotes, then a blank.
QString QuotedName(const QString& name);

// "Cannot create file "name". why": a data file that could not be written.
QString CannotCreateText(const QString& fileName, const QString& error);

// Bytes of 8-bit text (the ANSI page) and back; the text ends at its first zero byte.
QString AnsiText(const QByteArray& bytes);
QByteArray AnsiBytes(const QString& text);

} // namespace octaro
