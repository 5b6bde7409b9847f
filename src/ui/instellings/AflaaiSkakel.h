#pragma once

#include <QString>

namespace brenvala::ui::instellings {

// The app's default download link: the product web origin's address.
QString verstekAflaai();

// True for the empty text (no link) and for an https link of at most 300 characters
// with a dotted host name; false for anything else. Never fails.
bool geldigeAflaaiSkakel(const QString &teks);

} // namespace brenvala::ui::instellings
