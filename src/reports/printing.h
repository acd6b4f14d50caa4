#pragma once

#include "platform/error.h"
#include "reports/request.h"

#include <functional>
#include <optional>

class QPagedPaintDevice;
class Session;
class Settings;

namespace reports {

/// Where reports are printed, as chosen in the set-up.
struct Destination {
    bool pdf = false; ///< a PDF file, whose name is asked each time
    QString imprimante; ///< otherwise this printer; empty for the system's default

    static Destination read(const Settings& settings);
    void write(Settings& settings) const;

    friend bool operator==(const Destination&, const Destination&) = default;
};

/// The printers of the system.
struct Imprimantes {
    QStringList noms;
    QString parDefaut; ///< empty when there is none

    /// The choice with its printer named: the default one stands in for one that is gone. Nothing when none can.
    std::optional<Destination> resolution(const Destination& choix) const;
};

/// Told the number of each page before it is printed; false abandons the printing.
using Suivi = std::function<bool(int page)>;

/// The name under which the PDF file of a report is proposed: its title, made fit for a file name.
QString Nom_Fichier_Pdf(const QString& titre);

/// Prints the whole report on a device whose origin is the corner of the paper; `nom` names it in messages. Returns
/// false when abandoned. The document is ended in every case, so an error leaves the pages drawn so far printed.
bool Impression(const Session& session, const Demande& demande, QPagedPaintDevice& imprimante, const QString& nom,
                const Suivi& suivi);

/// The same into a file, which is written only when the report is complete. Returns the disc's error that came once
/// the file was in place: it is written all the same.
[[nodiscard]] std::optional<Error> Impression_Pdf(const Session& session, const Demande& demande, const QString& chemin,
                                                  const Suivi& suivi);

} // namespace reports
