/*
 * Shows a class as a table with a row per child and a column per count. Klasrijen joins the
 * children with what is known of them, Zet turns those rows into table items that carry both words
 * and roles, and Merkcel reads the roles back to paint each mark. Plaats fits the table and the
 * button to the current viewport, while Teken paints the texts around them straight onto the
 * screen.
 */
#include "screens/klasoverzicht.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "platform/labelontwerp.h"
#include "screens/beheersingsrij.h"
#include "screens/klasoverzicht_indeling.h"

namespace {

// Paints a cell as a mark; the cell's words stay for a screen reader and a tooltip.
class Merkcel : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
        // Zet gives StandRol to the count cells only, so a cell without it is a name and keeps the
        // standard painting.
        const QVariant stand = index.data(Klasoverzicht::StandRol);
        if (!stand.isValid()) {   // the name
            QStyledItemDelegate::paint(p, optie, index);
            return;
        }
        // The view hands the same painter to cell after cell, so the pen and render hint set here
        // must not leak into the next one.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF vak = QRectF(optie.rect).adjusted(2, 2, -2, -2);
        if (index.data(Klasoverzicht::BekendRol).toBool())
            TekenMerk(*p, vak, static_cast<Beheersing>(stand.toInt()), {}, optie.font);
        else
            p->fillRect(vak, QColor(0xC8, 0xC8, 0xC8));
        // A marked cell skips the standard painting and with it the focus frame, so the frame is
        // drawn here for whoever walks the cells with the arrows.
        if (optie.state & QStyle::State_HasFocus) {
            p->setPen(QPen(QColor(0x00, 0x00, 0x80), 2));
            p->drawRect(vak.adjusted(1, 1, -1, -1));
        }
        p->restore();
    }
};

}   // namespace

// Keeps one row per child, also for a child that `standen` does not have or that gave fewer than
// AntwoordenVoorStand answers; such a row has bekend false and a default stand that says nothing.
// The join is by name, so children with equal names get the same stand.
std::vector<Klasrij> Klasrijen(const std::vector<Kindoverzicht>& kinderen,
                               const std::map<QString, Kindstand>& standen) {
    std::vector<Klasrij> rijen;
    rijen.reserve(kinderen.size());
    for (const Kindoverzicht& kind : kinderen) {
        Klasrij rij{kind.naam, {}, false};
        if (const auto stand = standen.find(kind.naam); stand != standen.end()) {
            rij.bekend = stand->second.antwoorden >= AntwoordenVoorStand;
            if (rij.bekend) rij.stand = stand->second.stand;
        }
        rijen.push_back(std::move(rij));
    }
    return rijen;
}

Klasoverzicht::Klasoverzicht(QWidget* ouder)
    : MaximaalScherm(QStringLiteral("Klasoverzicht"), klasoverzicht::Ontwerp, ouder) {
    setWindowTitle(QStringLiteral("Klasoverzicht"));
    rooster = new QTableWidget(0, HoogsteAantal + 1, this);
    rooster->setObjectName(QStringLiteral("rooster"));
    rooster->setAccessibleName(QStringLiteral("Wat elk kind per aantal kan"));
    rooster->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rooster->setSelectionMode(QAbstractItemView::NoSelection);
    rooster->setTabKeyNavigation(false);   // Tab goes on to the button; the arrows walk the cells
    // A view does not take ownership of its delegate; the parent given here deletes it.
    rooster->setItemDelegate(new Merkcel(rooster));
    rooster->verticalHeader()->hide();
    rooster->setTextElideMode(Qt::ElideRight);   // a long name is cut short in its cell, whole in its tooltip
    rooster->setWordWrap(false);
    QStringList kop{QStringLiteral("Kind")};
    for (int n = 1; n <= HoogsteAantal; ++n) kop << QString::number(n);
    rooster->setHorizontalHeaderLabels(kop);
    rooster->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rooster->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);   // the columns share the width
    // The list's light yellow; a palette, not a style sheet, so that the headers take the scaled font.
    QPalette kleuren = rooster->palette();
    kleuren.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    kleuren.setColor(QPalette::Text, Qt::black);
    rooster->setPalette(kleuren);
    knopTerug = MaakKnop(QString::fromUtf8(klasoverzicht::KnopTerugTekst), "#e0e0e0", "#c8c8c8", this);
    knopTerug->setObjectName(QStringLiteral("knopTerug"));
    connect(knopTerug, &QPushButton::clicked, this, &QWidget::close);
    setTabOrder(rooster, knopTerug);
}

void Klasoverzicht::Zet(const std::vector<Klasrij>& rijen, const QString& bron) {
    bron_ = bron;
    // Shrinking the count removes surplus rows with their items. In the rows that stay, setItem
    // takes ownership of the new item and deletes the one it replaces, so Zet can be called again
    // with another class.
    rooster->setRowCount(static_cast<int>(rijen.size()));
    for (int r = 0; r < static_cast<int>(rijen.size()); ++r) {
        const Klasrij& rij = rijen[static_cast<std::size_t>(r)];
        auto* naam = new QTableWidgetItem(rij.naam);   // items show plain text
        naam->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A tooltip may read its text as HTML, so the name is escaped. It is cut to 200 characters
        // before that, as a later cut could split an escape such as &amp; in two.
        naam->setToolTip(rij.naam.left(200).toHtmlEscaped());
        rooster->setItem(r, 0, naam);
        for (int n = 1; n <= HoogsteAantal; ++n) {
            const Beheersing stand = rij.stand[static_cast<std::size_t>(n - 1)];
            const QString woord = rij.bekend ? MerkWoord(stand) : QStringLiteral("te weinig rondes");
            auto* cel = new QTableWidgetItem(woord);
            // The stand is stored for an unknown child too, since its presence tells the delegate
            // that this is a count cell; BekendRol then decides between mark and grey.
            cel->setData(StandRol, static_cast<int>(stand));
            cel->setData(BekendRol, rij.bekend);
            cel->setToolTip(QStringLiteral("%1: %2").arg(n).arg(woord));
            rooster->setItem(r, n, cel);
        }
    }
    // The table refreshes itself, but the line with bron_ is painted by Teken and needs a repaint
    // of the screen.
    update();
}

void Klasoverzicht::Plaats() {
    const Viewport& vp = viewport();
    namespace k = klasoverzicht;
    // The geometry comes first, because the column widths below are derived from the table's inner
    // width.
    rooster->setGeometry(vp.NaarPixels(k::Rooster).toAlignedRect());
    const QFont letter = Arial(k::RoosterPunten, false, vp);
    rooster->setFont(letter);
    rooster->horizontalHeader()->setFont(Arial(k::RoosterPunten, true, vp));
    // Rows tall enough for a word; the counts share what the names leave.
    rooster->verticalHeader()->setDefaultSectionSize(std::max(18, vp.Lettergrootte(k::RoosterPunten) * 2));
    // The width inside the frame, less the scroll bar of a long class.
    const int breed = rooster->contentsRect().width() -
                      (rooster->verticalScrollBar()->isVisible() ? rooster->verticalScrollBar()->width() : 0);
    const int naam = static_cast<int>(breed * k::NaamDeel);
    rooster->setColumnWidth(0, naam);
    // Each width is the difference of two rounded-down running totals, so the columns fill the
    // space exactly, with no pixels lost to rounding. With breed 1003, naam is 250 and 753
    // remains: over ten counts the third column gets 225 - 150 = 75 and the fourth 301 - 225 = 76.
    for (int n = 1; n <= HoogsteAantal; ++n)
        rooster->setColumnWidth(n, (breed - naam) * n / HoogsteAantal - (breed - naam) * (n - 1) / HoogsteAantal);
    knopTerug->setGeometry(vp.NaarPixels(k::KnopTerug).toAlignedRect());
    knopTerug->setFont(Arial(k::KnopPunten, true, vp));
}

void Klasoverzicht::Teken(QPainter& p) {
    const Viewport& vp = viewport();
    for (const VasteTekst* label : {&klasoverzicht::Kop, &klasoverzicht::Uitleg})
        TekenLabel(p, vp, label->label, QString::fromUtf8(label->tekst));
    // This text changes with each Zet, so its layout holds no words and they come from bron_.
    TekenLabel(p, vp, klasoverzicht::BronRegel, bron_);
}

void Klasoverzicht::keyPressEvent(QKeyEvent* e) {
    // Escape leads back to the results, as the button does.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    MaximaalScherm::keyPressEvent(e);
}
