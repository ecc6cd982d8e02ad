/*
 * Swaps Qt's process-wide message handler on construction and puts the earlier one back on
 * destruction; one object may live at a time, since teller_ is shared.
 */
#pragma once
// Counts the lines said under krimbodravel.uitslagen while it lives, and keeps the last one.
#include <QLoggingCategory>
#include <QString>

class Meldingenteller {
public:
    Meldingenteller() {
        teller_ = this;
        vorige_ = qInstallMessageHandler(&Meldingenteller::Vang);
    }
    ~Meldingenteller() {
        qInstallMessageHandler(vorige_);
        teller_ = nullptr;
    }
    int aantal = 0;
    QString laatste;

private:
    static void Vang(QtMsgType soort, const QMessageLogContext& plek, const QString& tekst) {
        if (teller_ && plek.category && QLatin1String(plek.category) == QLatin1String("krimbodravel.uitslagen")) {
            ++teller_->aantal;
            teller_->laatste = tekst;
            return;
        }
        // Lines of other categories still reach the earlier handler, uncounted.
        if (teller_ && teller_->vorige_) teller_->vorige_(soort, plek, tekst);
    }
    // Qt's handler is a plain function pointer, so static Vang finds its object here.
    static inline Meldingenteller* teller_ = nullptr;
    QtMessageHandler vorige_ = nullptr;
};
