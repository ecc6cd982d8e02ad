#pragma once
// A place on a screen that the screen draws itself (an object picture, a bag): invisible and
// see-through for the mouse, but a widget of its own, so that the keyboard focus can rest on
// it and a screen reader finds it with its name and role.
#include <QAccessible>
#include <QWidget>

class Plek : public QWidget {
    Q_OBJECT
public:
    Plek(const QString& naam, QAccessible::Role rol, Qt::FocusPolicy focus, QWidget* ouder);
    QAccessible::Role Rol() const { return rol_; }

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QAccessible::Role rol_;
};
