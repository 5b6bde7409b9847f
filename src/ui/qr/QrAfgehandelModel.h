#pragma once

#include "ui/qr/QrWysModel.h"

namespace brenvala {
class GeskiedenisRoetes;
class HistoryStore;
} // namespace brenvala

namespace brenvala::ui::qr {

// "afgehandel:" + id: the host lets the table know that the history entry `id` is
// settled. Follows the history and the language.
class QrAfgehandelModel : public QrWysModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    // The history and the history routes must outlive the model.
    QrAfgehandelModel(HistoryStore &history, const GeskiedenisRoetes &geskiedenis, QString id,
                      QObject *parent = nullptr);

protected:
    QrWysInhoud maak() const override;

private:
    HistoryStore &m_history;
    const GeskiedenisRoetes &m_geskiedenis;
    QString m_id;
};

} // namespace brenvala::ui::qr
