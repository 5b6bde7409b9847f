/*
 * Holds the fixed texts of the licences screen: one table of components with their makers and
 * licences, and one of the notices shown in full. LisensiesModel reads both and makes one row per
 * entry, in the order written here, so moving an entry moves its row. The notice bodies pass
 * through vloei() on the way, which makes their line breaks and indentation part of the data. No
 * code ties the tables together: a new component whose licence requires a notice needs an entry in
 * each. Neither table follows the current language.
 */
#include "ui/oor/Lisensies.h"

namespace brenvala::ui::oor {

namespace {
// Decodes as UTF-8 because some entries hold letters outside ASCII. Read as Latin-1, the two bytes
// of an accented letter would show as two wrong characters. `s` must be null-terminated, since no
// length is passed and the end is found by scanning.
QString t(const char *s)
{
    return QString::fromUtf8(s);
}
} // namespace

const QList<Komponent> &komponente()
{
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid for callers that hold on to it. C++ makes a second thread wait while the first one
    // builds the list, and being const it needs no lock afterwards.
    static const QList<Komponent> lys{
        {t("Qt 6 (Core, GUI, QML, Quick, Quick Controls, Network, Multimedia, D-Bus)"),
         t("The Qt Company en die Qt-projek"),
         t("LGPL-3.0"),
         {t("libQt6")}},
        {t("QCoro"), t("Daniel Vrátil en bydraers"), t("MIT"), {t("libQCoro6")}},
        {t("Intel Decimal Floating-Point Math Library (presiese desimale)"),
         t("Intel Corporation"),
         t("BSD-3-Clause"),
         {}},
        {t("zlib"), t("Jean-loup Gailly en Mark Adler"), t("zlib"), {t("libz.")}},
        {t("SQLite"), t("D. Richard Hipp en die SQLite-span"), t("Publieke domein"), {t("libsqlite3")}},
        {t("libsecret"), t("Die GNOME-projek"), t("LGPL-2.1-or-later"), {t("libsecret-1")}},
        {t("GLib"),
         t("Die GNOME-projek"),
         t("LGPL-2.1-or-later"),
         {t("libglib-2.0"), t("libgobject-2.0"), t("libgio-2.0")}},
        {t("ZXing-cpp (QR-kodes)"), t("ZXing-cpp-outeurs"), t("Apache License 2.0"), {t("libZXing")}},
        {t("Tesseract OCR (teksherkenning)"), t("Tesseract-outeurs"), t("Apache License 2.0"), {t("libtesseract")}},
        {t("Tesseract-taaldata (eng, afr)"), t("Tesseract-outeurs"), t("Apache License 2.0"), {}},
        {t("Leptonica (deur Tesseract)"), t("Dan Bloomberg"), t("BSD-2-Clause"), {}},
        {t("Fontconfig"), t("Keith Packard en bydraers"), t("MIT"), {t("libfontconfig")}},
        {t("Material-ikone"), t("Google"), t("Apache License 2.0"), {}},
        {t("Noto Color Emoji"), t("Google"), t("SIL Open Font License 1.1"), {}},
        {t("DejaVu-lettertipes"), t("DejaVu-outeurs; Bitstream"), t("Bitstream Vera-lisensie (vry)"), {}},
        {t("GCC-looptydbiblioteke (libstdc++, libgcc, libgomp)"),
         t("Free Software Foundation"),
         t("GPL-3.0 met die GCC Runtime Library Exception"),
         {t("libstdc++"), t("libgcc_s"), t("libgomp")}},
        {t("GNU C-biblioteek"),
         t("Free Software Foundation"),
         t("LGPL-2.1-or-later"),
         {t("libc."), t("libm."), t("ld-linux")}},
    };
    return lys;
}

// Each entry is a title and a body, and the body is wrapped here for vloei() to undo. In the zlib
// notice the break in "In no\nevent will" becomes a space, while the one before "1. The origin"
// stays, because a digit and a full stop mark a list line. Addresses keep their own line through
// their four leading spaces. When rewrapping a text, let no ordinary line begin with a space, a
// hyphen or a digit and a full stop: one that happened to start with "3.1" would be taken for a
// list line and keep its break.
const QList<Kennisgewing> &kennisgewings()
{
    static const QList<Kennisgewing> lys{
        {t("Qt 6: GNU LGPL-3.0"),
         t("Brenvala uses the Qt 6 libraries under the GNU Lesser General Public License version 3\n"
           "(LGPL-3.0). Qt is linked dynamically: you may replace the Qt libraries with a modified\n"
           "version of your own. The licence text and the Qt source code are available from\n\n"
           "    https://www.qt.io/licensing/\n"
           "    https://download.qt.io/official_releases/qt/\n\n"
           "and on Debian in /usr/share/common-licenses/LGPL-3 and the qt6 source packages.\n"
           "Copyright (C) The Qt Company Ltd. and other contributors.")},
        {t("Apache License 2.0"),
         t("Licensed under the Apache License, Version 2.0 (the \"License\");\n"
           "you may not use these files except in compliance with the License.\n"
           "You may obtain a copy of the License at\n\n"
           "    http://www.apache.org/licenses/LICENSE-2.0\n\n"
           "Unless required by applicable law or agreed to in writing, software\n"
           "distributed under the License is distributed on an \"AS IS\" BASIS,\n"
           "WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.\n"
           "See the License for the specific language governing permissions and\n"
           "limitations under the License.")},
        {t("MIT (QCoro, Fontconfig)"),
         t("Permission is hereby granted, free of charge, to any person obtaining a copy of this\n"
           "software and associated documentation files (the \"Software\"), to deal in the Software\n"
           "without restriction, including without limitation the rights to use, copy, modify,\n"
           "merge, publish, distribute, sublicense, and/or sell copies of the Software, and to\n"
           "permit persons to whom the Software is furnished to do so, subject to the following\n"
           "conditions:\n\n"
           "The above copyright notice and this permission notice shall be included in all copies\n"
           "or substantial portions of the Software.\n\n"
           "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED,\n"
           "INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A\n"
           "PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT\n"
           "HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF\n"
           "CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE\n"
           "OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.\n\n"
           "QCoro: Copyright (c) 2021 Daniel Vrátil. Fontconfig: Copyright (c) 2000-2007 Keith Packard et al.")},
        {t("BSD (Intel Decimal Floating-Point Math Library, Leptonica)"),
         t("Copyright (c) 2007-2018 Intel Corporation. All rights reserved.\n"
           "Copyright (c) 2001-2016 Leptonica. All rights reserved.\n\n"
           "Redistribution and use in source and binary forms, with or without modification, are\n"
           "permitted provided that the following conditions are met:\n"
           "- Redistributions of source code must retain the above copyright notice, this list of\n"
           "  conditions and the following disclaimer.\n"
           "- Redistributions in binary form must reproduce the above copyright notice, this list\n"
           "  of conditions and the following disclaimer in the documentation and/or other\n"
           "  materials provided with the distribution.\n"
           "- (Intel) Neither the name of Intel Corporation nor the names of its contributors may\n"
           "  be used to endorse or promote products derived from this software without specific\n"
           "  prior written permission.\n\n"
           "THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AND ANY\n"
           "EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES\n"
           "OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT\n"
           "SHALL THE COPYRIGHT OWNER OR CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT,\n"
           "INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES ARISING IN ANY WAY OUT OF\n"
           "THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.")},
        {t("zlib"),
         t("Copyright (C) 1995-2022 Jean-loup Gailly and Mark Adler\n\n"
           "This software is provided 'as-is', without any express or implied warranty. In no\n"
           "event will the authors be held liable for any damages arising from the use of this\n"
           "software. Permission is granted to anyone to use this software for any purpose,\n"
           "including commercial applications, and to alter it and redistribute it freely,\n"
           "subject to the following restrictions:\n"
           "1. The origin of this software must not be misrepresented.\n"
           "2. Altered source versions must be plainly marked as such.\n"
           "3. This notice may not be removed or altered from any source distribution.")},
        {t("LGPL-2.1 (libsecret, GLib, GNU C Library)"),
         t("These libraries are free software; you can redistribute them and/or modify them under\n"
           "the terms of the GNU Lesser General Public License as published by the Free Software\n"
           "Foundation; either version 2.1 of the License, or (at your option) any later version.\n"
           "They are linked dynamically and can be replaced. The licence text is on Debian in\n"
           "/usr/share/common-licenses/LGPL-2.1 and at\n\n"
           "    https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html\n")},
        {t("GCC Runtime Library Exception"),
         t("libstdc++, libgcc and libgomp are licensed under the GNU GPL version 3 with the GCC\n"
           "Runtime Library Exception, version 3.1, which permits programs compiled with GCC to\n"
           "link to them under terms of the program's own choosing:\n\n"
           "    https://www.gnu.org/licenses/gcc-exception-3.1.html\n")},
        {t("SIL Open Font License 1.1 (Noto Color Emoji)"),
         t("Copyright 2013 Google LLC. This Font Software is licensed under the SIL Open Font\n"
           "License, Version 1.1, available with a FAQ at\n\n"
           "    https://openfontlicense.org\n")},
        {t("DejaVu / Bitstream Vera"),
         t("Copyright (c) 2003 by Bitstream, Inc. All Rights Reserved. Bitstream Vera is a\n"
           "trademark of Bitstream, Inc. DejaVu changes are in the public domain. The fonts may\n"
           "be used, copied, modified and distributed freely; the font software is provided\n"
           "\"as is\", without warranty of any kind.")},
        {t("SQLite"),
         t("The author disclaims copyright to this source code. In place of a legal notice,\n"
           "here is a blessing: May you do good and not evil. May you find forgiveness for\n"
           "yourself and forgive others. May you share freely, never taking more than you give.")},
    };
    return lys;
}

} // namespace brenvala::ui::oor
