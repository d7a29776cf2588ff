// Shared Qt room: conversions between the core's 8-bit texts and paths and Qt's strings.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace brivv {

// The core keeps 8-bit texts. They are shown as UTF-8 when they are valid UTF-8 and as
// Latin-1 otherwise, so an older page's names still read right.
QString ToQString(std::string_view text);
// Text typed by the user goes back to the core as UTF-8.
std::string FromQString(const QString& text);

// File names: the locale's file-name encoding, both ways, so any name on disk round-trips.
QString PathToQString(const std::string& path);
std::string PathFromQString(const QString& path);

}  // namespace brivv
