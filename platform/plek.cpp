/*
 * Gives a self-drawn place a name, a focus policy and, through an accessibility factory, the role
 * it was made with.
 */
#include "platform/plek.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* PlekToegang(const QString&, QObject* object) {
    if (auto* plek = qobject_cast<Plek*>(object)) return new QAccessibleWidget(plek, plek->Rol());
    return nullptr;
}

}   // namespace

Plek::Plek(const QString& naam, QAccessible::Role rol, Qt::FocusPolicy focus, QWidget* ouder)
    : QWidget(ouder), rol_(rol) {
    // A static, so the factory is installed once, with the first Plek.
    static const bool geregeld = (QAccessible::installFactory(PlekToegang), true);
    (void)geregeld;
    setAccessibleName(naam);
    setFocusPolicy(focus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}
