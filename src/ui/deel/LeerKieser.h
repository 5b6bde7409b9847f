#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace brenvala::ui::deel {

// One question for a file: where to save one, or which one to open.
struct LeerVraag {
    enum class Soort { Oop, Stoor };

    Soort soort = Soort::Oop;
    QString titel;
    // Saving: the full path offered, folder and name. Opening: the folder to start in.
    QString voorstel;
    // The one kind of file offered: its name and patterns ("*.png", matched in any letter
    // case); no patterns offers every file.
    QString filterNaam;
    QStringList patrone;
    // The accept button's label.
    QString aanvaar;

    // Where to save `naam`: in `gids`, under the app's title and buttons, with the filter
    // of the name's kind (a picture, a spreadsheet, a text, else every file).
    static LeerVraag stoor(const QString &gids, const QString &naam);
    // The filter as a user reads it: "Prent (*.png)".
    QString filterTeks() const;

    // The desktop's folder of that kind when it exists, else the home folder: a folder
    // that is not there is never offered.
    static QString gids(QStandardPaths::StandardLocation soort);
};

// Asks the user for a file. The app's is the desktop's own chooser where one runs, else
// the app's own dialog (LeerDialoog); tests answer it themselves.
class LeerKieser
{
public:
    using Antwoord = std::function<void(std::optional<QString> pad)>;
    virtual ~LeerKieser() = default;
    // `klaar` runs once, with the path chosen (replacing a file there is already
    // confirmed) or nothing when the user cancels. A question still open is cancelled
    // first (answered with nothing).
    virtual void kies(const LeerVraag &vraag, Antwoord klaar) = 0;
    // Drops a question still open, without answering it.
    virtual void staak() = 0;

    // The app's chooser: the app's own dialog unless the host set another.
    static LeerKieser &app();
    static void stelApp(LeerKieser *kieser);
};

} // namespace brenvala::ui::deel
