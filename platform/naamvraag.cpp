#include "naamvraag.h"

#include <QInputDialog>
#include <QLabel>

std::optional<QString> DialoogNaamVraag::Vraag(QWidget* boven, const QString& vraag, const QString& titel) {
    QInputDialog box(boven);
    box.setWindowTitle(titel);
    QString regels = vraag;
    box.setLabelText(regels.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(QString());
    for (auto* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
}
