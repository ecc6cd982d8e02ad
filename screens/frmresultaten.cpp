/*
 * Lists the children found in the results book and shows the chosen one's rounds, average, latest
 * scores and counts, with export to CSV and deletion. Data runs one way: LeesOpnieuw turns boek_
 * into kinderen_ and fills the list, then ToonKind fills the labels, the card and the table from
 * kinderen_. A row number in the list is also the index in kinderen_, so the two must be refilled
 * together. The status line is no widget: toestandTekst_ and probleem_ hold its text and colour,
 * and Teken paints it.
 */
#include "screens/frmresultaten.h"

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>

#include "platform/focusring.h"
#include "platform/labelontwerp.h"
#include "screens/resultaten_indeling.h"
#include "screens/scorekaart.h"
#include "uitslagen/uitslagenboek.h"

namespace {

QString Pad(const std::filesystem::path& pad) { return QFile::decodeName(pad.c_str()); }

QLabel* MaakLabel(const char* naam, QWidget* ouder) {
    auto* label = new QLabel(ouder);
    label->setObjectName(QLatin1String(naam));
    label->setTextFormat(Qt::PlainText);   // a child's name is never markup
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Returns true only for an explicit "Verwijder". "Niet verwijderen" is the default, so a stray
// Enter deletes nothing. The name is cut to 200 characters for the question alone; the caller
// deletes by the full name.
bool VraagVerwijderen(QWidget* ouder, const QString& naam) {
    QMessageBox vraag(QMessageBox::Question, QStringLiteral("Resultaten verwijderen"),
                      QStringLiteral("Alle resultaten van \u201C%1\u201D verwijderen? Dat kan niet ongedaan worden.")
                          .arg(naam.left(200)),
                      QMessageBox::Yes | QMessageBox::No, ouder);
    // The question holds a name that was typed in, so it must not be read as rich text.
    vraag.setTextFormat(Qt::PlainText);
    vraag.setDefaultButton(QMessageBox::No);
    vraag.button(QMessageBox::Yes)->setText(QStringLiteral("Verwijder"));
    vraag.button(QMessageBox::No)->setText(QStringLiteral("Niet verwijderen"));
    return vraag.exec() == QMessageBox::Yes;
}

}   // namespace

// Builds the status line from one or two sentences: where the results are kept, or the reason why
// they are not, and after that the place of an old file that was set aside. Each sentence fills in
// its own value before they are joined, so a "%1" inside a path is never filled in by the other.
QString ToestandTekst(const Toestand& toestand, const std::filesystem::path& bestand) {
    QString tekst = toestand.bewaard ? QStringLiteral("De resultaten worden bewaard in %1.").arg(Pad(bestand))
                                     : QStringLiteral("De resultaten worden nu niet bewaard: %1").arg(toestand.reden);
    if (!toestand.opzijGezet.isEmpty())
        tekst += QStringLiteral(
                     " Het oude bestand kon niet meer gelezen worden; de oudere resultaten zijn opzij gezet in %1.")
                     .arg(toestand.opzijGezet);
    return tekst;
}

frmResultaten::frmResultaten(const std::filesystem::path& bestand, std::optional<Toestand> schrijver,
                             const QDateTime& nu)
    : MaximaalScherm(QStringLiteral("frmResultaten"), resultaten::Ontwerp),
      boek_(std::make_unique<Uitslagenboek>(bestand, nu, !schrijver)) {
    setWindowTitle(QString::fromUtf8(resultaten::Caption));
    // The state passed in by the caller goes before the one this screen's own book reports.
    // Without a passed state the book's own is used.
    Toestand toestand = schrijver.value_or(boek_->toestand());
    if (schrijver && !boek_->open()) toestand = boek_->toestand();   // written, but not to be read
    toestandTekst_ = ToestandTekst(toestand, bestand);
    // A file set aside counts as a problem even when saving works, so the line "bewaard in ..."
    // can still be drawn in the problem colour.
    probleem_ = !toestand.bewaard || !toestand.opzijGezet.isEmpty();
    // The status text is painted, not held by a label, so a screen reader can only get it from
    // here.
    setAccessibleDescription(toestandTekst_);

    lstKinderen = new QListWidget(this);
    lstKinderen->setObjectName(QStringLiteral("lstKinderen"));
    lstKinderen->setAccessibleName(QStringLiteral("Kinderen"));
    lstKinderen->setStyleSheet(QStringLiteral("QListWidget { background-color: #ffffc0; color: black; }"));
    lblNaam = MaakLabel("lblNaam", this);
    lblCijfers = MaakLabel("lblCijfers", this);
    lblCijfers->setWordWrap(true);
    picKaart = new Scorekaart(this);
    tblAantallen = new QTableWidget(2, HoogsteAantal, this);
    tblAantallen->setObjectName(QStringLiteral("tblAantallen"));
    tblAantallen->setAccessibleName(QString::fromUtf8(resultaten::lblAantallen.tekst));
    tblAantallen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblAantallen->setTabKeyNavigation(false);   // Tab goes on to the buttons; the arrows walk the cells
    tblAantallen->setVerticalHeaderLabels({QStringLiteral("Gezien"), QStringLiteral("Verkeerde zak")});
    QStringList aantallen;
    // Column k stands for the number k + 1: the headers start at 1, while the arrays behind the
    // table start at 0.
    for (int n = 1; n <= HoogsteAantal; ++n) aantallen << QString::number(n);
    tblAantallen->setHorizontalHeaderLabels(aantallen);
    tblAantallen->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblAantallen->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    cmdExporteer = MaakKnop(QString::fromUtf8(resultaten::cmdExporteerTekst), "#e0e0e0", "#c8c8c8", this);
    cmdExporteer->setObjectName(QStringLiteral("cmdExporteer"));
    cmdVerwijder = MaakKnop(QString::fromUtf8(resultaten::cmdVerwijderTekst), "#e0e0e0", "#c8c8c8", this);
    cmdVerwijder->setObjectName(QStringLiteral("cmdVerwijder"));
    cmdTerug = MaakKnop(QString::fromUtf8(resultaten::cmdTerugTekst), "#e0e0e0", "#c8c8c8", this);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    connect(cmdExporteer, &QPushButton::clicked, this, &frmResultaten::Exporteer);
    connect(cmdVerwijder, &QPushButton::clicked, this, &frmResultaten::Verwijder);
    connect(cmdTerug, &QPushButton::clicked, this, &QWidget::close);
    // ToonKind follows the current row, so the mouse and the arrow keys both change the child
    // shown.
    connect(lstKinderen, &QListWidget::currentRowChanged, this, &frmResultaten::ToonKind);
    setTabOrder(lstKinderen, tblAantallen);
    setTabOrder(tblAantallen, cmdExporteer);
    setTabOrder(cmdExporteer, cmdVerwijder);
    setTabOrder(cmdVerwijder, cmdTerug);
    ring_ = new FocusRing(this);
    for (QWidget* w : std::initializer_list<QWidget*>{lstKinderen, tblAantallen, cmdExporteer, cmdVerwijder, cmdTerug})
        ring_->Volg(w);

    // The two questions to the user are kept as replaceable functions. Verwijder and Exporteer
    // take an empty function as "no" and as "cancelled".
    bevestigVerwijderen = [this](const QString& naam) { return VraagVerwijderen(this, naam); };
    kiesCsvBestand = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Resultaten bewaren als CSV"),
                                            QStringLiteral("resultaten.csv"), QStringLiteral("CSV (*.csv)"));
    };
    // This must come after all widgets are made, because it runs ToonKind, which writes to the
    // labels, the card, the table and the buttons.
    LeesOpnieuw();
    lstKinderen->setFocus(Qt::OtherFocusReason);
}

// Defined here because the unique_ptr to the book needs the complete Uitslagenboek type to delete
// it.
frmResultaten::~frmResultaten() = default;

// Reads the book again and keeps the same child selected by name, since row numbers shift after a
// deletion. With Anna, Bram and Cas listed and Bram deleted, no name matches and row 0, Anna, is
// chosen. An empty book gives row -1.
void frmResultaten::LeesOpnieuw() {
    const QString gekozen = lstKinderen->currentItem() ? lstKinderen->currentItem()->text() : QString();
    kinderen_ = MaakOverzicht(*boek_);
    // Holds back currentRowChanged until the end of this method. Otherwise clear and addItem could
    // call ToonKind while the list and kinderen_ do not match yet.
    const QSignalBlocker stil(lstKinderen);
    lstKinderen->clear();
    int rij = kinderen_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < kinderen_.size(); ++i) {
        lstKinderen->addItem(kinderen_[i].naam);   // items show plain text
        if (kinderen_[i].naam == gekozen) rij = static_cast<int>(i);
    }
    lstKinderen->setCurrentRow(rij);
    // Called directly because the signal is blocked, and because the details must be refreshed
    // even when the row number stays the same.
    ToonKind(rij);
}

// Shows the child at this row, or the empty state for a row outside kinderen_, such as the -1 of a
// list without a selection.
void frmResultaten::ToonKind(int rij) {
    const bool gekozen = rij >= 0 && rij < static_cast<int>(kinderen_.size());
    cmdVerwijder->setEnabled(gekozen);
    // The export covers the whole book, so it depends on there being children at all and not on
    // one being chosen.
    cmdExporteer->setEnabled(!kinderen_.empty());
    if (!gekozen) {
        lblNaam->setText(kinderen_.empty() ? QStringLiteral("Er zijn nog geen resultaten.") : QString());
        lblCijfers->clear();
        picKaart->ZetScores({});
        // Blank items replace the old ones so that no counts of an earlier child stay behind. The
        // table owns its items and deletes the one that setItem replaces.
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < HoogsteAantal; ++k) tblAantallen->setItem(r, k, new QTableWidgetItem);
        return;
    }
    const Kindoverzicht& kind = kinderen_[static_cast<std::size_t>(rij)];
    // Dates and decimals are written the Dutch way whatever the system's language: an average of
    // 7.5 shows as "7,5".
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    lblNaam->setText(kind.naam);
    lblCijfers->setText(QStringLiteral("Rondes: %1      Laatste ronde: %2      Gemiddelde score: %3 van 10")
                            .arg(kind.rondes)
                            .arg(nl.toString(kind.laatste.toLocalTime(), QStringLiteral("d MMMM yyyy, HH:mm")))
                            .arg(nl.toString(kind.gemiddelde, 'f', 1)));
    picKaart->ZetScores(kind.laatsteScores);
    for (int k = 0; k < HoogsteAantal; ++k) {
        const auto n = static_cast<std::size_t>(k);
        for (int r = 0; r < 2; ++r) {
            // Row 0 takes the times seen and row 1 the times wrong. For k = 2 both come from index
            // 2 and land under the header "3".
            auto* cel = new QTableWidgetItem(QString::number(r == 0 ? kind.gezien[n] : kind.fout[n]));
            cel->setTextAlignment(Qt::AlignCenter);
            // A count that went wrong stands out.
            if (r == 1 && kind.fout[n] > 0) cel->setForeground(QColor(0xB0, 0, 0));
            tblAantallen->setItem(r, k, cel);
        }
    }
}

// Writes the rounds of all children, not just the selected one. An empty path means that the user
// cancelled, and then the status line stays as it was.
void frmResultaten::Exporteer() {
    const QString pad = kiesCsvBestand ? kiesCsvBestand() : QString();
    if (pad.isEmpty()) return;
    // QSaveFile writes to a temporary file and puts it in place at commit, so an export that fails
    // halfway leaves an existing file as it was.
    QSaveFile bestand(pad);
    // The steps stop at the first failure, and errorString then tells about that step.
    const bool gelukt = bestand.open(QIODevice::WriteOnly) &&
                        bestand.write(MaakCsv(boek_->Rondes(), QTimeZone::systemTimeZone())) >= 0 && bestand.commit();
    // Both values go into one arg call: a "%2" in the chosen path is then not mistaken for the
    // place of the error text.
    Meld(gelukt ? QStringLiteral("De resultaten zijn bewaard in %1.").arg(pad)
                : QStringLiteral("De resultaten konden niet bewaard worden in %1: %2").arg(pad, bestand.errorString()));
}

void frmResultaten::Verwijder() {
    const int rij = lstKinderen->currentRow();
    if (rij < 0 || rij >= static_cast<int>(kinderen_.size())) return;
    // A copy, not a reference: LeesOpnieuw replaces kinderen_ below.
    const QString naam = kinderen_[static_cast<std::size_t>(rij)].naam;
    if (!bevestigVerwijderen || !bevestigVerwijderen(naam)) return;
    if (!boek_->Verwijder(naam)) Meld(QStringLiteral("De resultaten konden niet verwijderd worden."));
    // Also after a failed deletion, so the list shows what the book really holds.
    LeesOpnieuw();
}

// Replaces the status text until the next message; the state from the constructor does not come
// back.
void frmResultaten::Meld(const QString& tekst) {
    toestandTekst_ = tekst;
    probleem_ = false;
    update();
}

void frmResultaten::Plaats() {
    const Viewport& vp = viewport();
    namespace r = resultaten;
    // Geometry and font both come from the same viewport, so text and widget grow together.
    const auto zet = [&vp](QWidget* w, const TwipRect& plaats, double punten, bool vet) {
        w->setGeometry(vp.NaarPixels(plaats).toAlignedRect());
        w->setFont(Arial(punten, vet, vp));
    };
    zet(lstKinderen, r::lstKinderen, r::LijstPunten, false);
    zet(lblNaam, r::lblNaam, r::NaamPunten, true);
    zet(lblCijfers, r::lblCijfers, r::CijfersPunten, false);
    zet(picKaart, r::picKaart, r::KaartPunten, false);
    zet(tblAantallen, r::tblAantallen, r::TabelPunten, false);
    // The headers are widgets of their own and get the bold font separately; the cells stay
    // regular.
    tblAantallen->horizontalHeader()->setFont(Arial(r::TabelPunten, true, vp));
    tblAantallen->verticalHeader()->setFont(Arial(r::TabelPunten, true, vp));
    zet(cmdExporteer, r::cmdExporteer, r::KnopPunten, true);
    zet(cmdVerwijder, r::cmdVerwijder, r::KnopPunten, true);
    zet(cmdTerug, r::cmdTerug, r::KnopPunten, true);
    ring_->ZetDikte(vp.Pixels(4));
}

void frmResultaten::Teken(QPainter& p) {
    const Viewport& vp = viewport();
    for (const VasteTekst* label : {&resultaten::lblTitel, &resultaten::lblKinderen, &resultaten::lblAantallen})
        TekenLabel(p, vp, label->label, QString::fromUtf8(label->tekst));
    // Put together at each paint because its colour follows probleem_, which can change while the
    // screen is open.
    const LabelOntwerp toestand{resultaten::lblToestand,
                                resultaten::ToestandPunten,
                                true,
                                false,
                                probleem_ ? resultaten::Donkerrood : resultaten::Blauw,
                                Uitlijning::Links,
                                Maat::Terugloop};
    TekenLabel(p, vp, toestand, toestandTekst_);
    ring_->Teken(p);
}

void frmResultaten::keyPressEvent(QKeyEvent* e) {
    // Escape leads back to the agreement, as the button does.
    if (e->key() == Qt::Key_Escape) {
        // Handled here completely; the other keys go on to the base class.
        close();
        return;
    }
    MaximaalScherm::keyPressEvent(e);
}
