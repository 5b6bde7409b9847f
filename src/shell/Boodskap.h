#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace brenvala {

class Voorkeure;

// The first product message code in a text: prefixes tried in the order settlement,
// bill, picks (the order decides, not the place in the text); none when there is none.
std::optional<QString> vindBrenvalaKode(QStringView teks);
// Keeps the text's first code as the general settings' clipboard code; writes nothing
// when there is none.
void onthouKode(Voorkeure &prefs, QStringView teks);
// One line saying which message the text holds, in the current language; none when no
// message in it decodes.
std::optional<QString> beskryfBoodskap(QStringView t);

} // namespace brenvala
