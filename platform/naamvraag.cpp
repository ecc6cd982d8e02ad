#include "platform/naamvraag.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QScreen>

std::optional<QString> DialoogNaamVraag::Vraag(QWidget* boven, const QString& vraag, const QString& titel) {
    QInputDialog box(boven);
    box.setWindowTitle(titel);
    QString regels = vraag;
    box.setLabelText(regels.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(QString());
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Annuleren"));
    // Big enough for a child to read, plain text whatever the prompt holds.
    QFont letter(QStringLiteral("Liberation Sans"));
    letter.setPixelSize(16);
    box.setFont(letter);
    for (auto* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    // In the middle of the screen: the game screen behind it may not have its size yet.
    box.adjustSize();
    if (const QScreen* scherm = boven ? boven->screen() : QGuiApplication::primaryScreen())
        box.move(scherm->availableGeometry().center() - box.rect().center());
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
}
