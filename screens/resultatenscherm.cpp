#include "screens/resultatenscherm.h"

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
#include <QStandardPaths>
#include <QTableWidget>

#include "platform/focusring.h"
#include "platform/labelontwerp.h"
#include "screens/resultaten_indeling.h"
#include "screens/scorekaart.h"
#include "uitslagen/csvbestand.h"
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

bool VraagVerwijderen(QWidget* ouder, const QString& naam) {
    QMessageBox vraag(QMessageBox::Question, QStringLiteral("Resultaten verwijderen"),
                      QStringLiteral("Alle resultaten van \u201C%1\u201D verwijderen? Dat kan niet ongedaan worden.")
                          .arg(naam.left(200)),
                      QMessageBox::Yes | QMessageBox::No, ouder);
    vraag.setTextFormat(Qt::PlainText);
    vraag.setDefaultButton(QMessageBox::No);
    vraag.button(QMessageBox::Yes)->setText(QStringLiteral("Verwijder"));
    vraag.button(QMessageBox::No)->setText(QStringLiteral("Niet verwijderen"));
    return vraag.exec() == QMessageBox::Yes;
}

}   // namespace

QString ToestandTekst(const Toestand& toestand, const std::filesystem::path& bestand) {
    QString tekst = toestand.bewaard ? QStringLiteral("De resultaten worden bewaard in %1.").arg(Pad(bestand))
                                     : QStringLiteral("De resultaten worden nu niet bewaard: %1").arg(toestand.reden);
    if (!toestand.opzijGezet.isEmpty())
        tekst += QStringLiteral(
                     " Het oude bestand kon niet meer gelezen worden; de oudere resultaten zijn opzij gezet in %1.")
                     .arg(toestand.opzijGezet);
    return tekst;
}

Resultatenscherm::Resultatenscherm(const std::filesystem::path& bestand, std::optional<Toestand> schrijver,
                                   const QDateTime& nu)
    : MaximaalScherm(QStringLiteral("Resultatenscherm"), resultaten::Ontwerp),
      boek_(std::make_unique<Uitslagenboek>(bestand, nu, !schrijver)) {
    setWindowTitle(QString::fromUtf8(resultaten::Titel));
    Toestand toestand = schrijver.value_or(boek_->toestand());
    if (schrijver && !boek_->open()) toestand = boek_->toestand();   // written, but not to be read
    toestandTekst_ = ToestandTekst(toestand, bestand);
    probleem_ = !toestand.bewaard || !toestand.opzijGezet.isEmpty();
    setAccessibleDescription(toestandTekst_);

    lijstKinderen = new QListWidget(this);
    lijstKinderen->setObjectName(QStringLiteral("lijstKinderen"));
    lijstKinderen->setAccessibleName(QStringLiteral("Kinderen"));
    lijstKinderen->setStyleSheet(QStringLiteral("QListWidget { background-color: #ffffc0; color: black; }"));
    naamKind = MaakLabel("naamKind", this);
    cijferRegel = MaakLabel("cijferRegel", this);
    cijferRegel->setWordWrap(true);
    kaart = new Scorekaart(this);
    tabelAantallen = new QTableWidget(2, HoogsteAantal, this);
    tabelAantallen->setObjectName(QStringLiteral("tabelAantallen"));
    tabelAantallen->setAccessibleName(QString::fromUtf8(resultaten::AantallenKop.tekst));
    tabelAantallen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelAantallen->setTabKeyNavigation(false);   // Tab goes on to the buttons; the arrows walk the cells
    tabelAantallen->setVerticalHeaderLabels({QStringLiteral("Gezien"), QStringLiteral("Verkeerde zak")});
    QStringList aantallen;
    for (int n = 1; n <= HoogsteAantal; ++n) aantallen << QString::number(n);
    tabelAantallen->setHorizontalHeaderLabels(aantallen);
    tabelAantallen->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tabelAantallen->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    knopBewaarCsv = MaakKnop(QString::fromUtf8(resultaten::KnopBewaarCsvTekst), "#e0e0e0", "#c8c8c8", this);
    knopBewaarCsv->setObjectName(QStringLiteral("knopBewaarCsv"));
    knopVerwijder = MaakKnop(QString::fromUtf8(resultaten::KnopVerwijderTekst), "#e0e0e0", "#c8c8c8", this);
    knopVerwijder->setObjectName(QStringLiteral("knopVerwijder"));
    knopTerug = MaakKnop(QString::fromUtf8(resultaten::KnopTerugTekst), "#e0e0e0", "#c8c8c8", this);
    knopTerug->setObjectName(QStringLiteral("knopTerug"));
    connect(knopBewaarCsv, &QPushButton::clicked, this, &Resultatenscherm::Exporteer);
    connect(knopVerwijder, &QPushButton::clicked, this, &Resultatenscherm::Verwijder);
    connect(knopTerug, &QPushButton::clicked, this, &QWidget::close);
    connect(lijstKinderen, &QListWidget::currentRowChanged, this, &Resultatenscherm::ToonKind);
    setTabOrder(lijstKinderen, tabelAantallen);
    setTabOrder(tabelAantallen, knopBewaarCsv);
    setTabOrder(knopBewaarCsv, knopVerwijder);
    setTabOrder(knopVerwijder, knopTerug);
    ring_ = new FocusRing(this);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lijstKinderen, tabelAantallen, knopBewaarCsv, knopVerwijder, knopTerug})
        ring_->Volg(w);

    bevestigVerwijderen = [this](const QString& naam) { return VraagVerwijderen(this, naam); };
    kiesCsvBestand = [this](const QString& voorstel) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Resultaten bewaren als CSV"), voorstel,
                                            QStringLiteral("CSV (*.csv)"));
    };
    onthoudenMap = OnthoudenMapBestand();
    LeesOpnieuw();
    lijstKinderen->setFocus(Qt::OtherFocusReason);
}

Resultatenscherm::~Resultatenscherm() = default;

void Resultatenscherm::LeesOpnieuw() {
    const QString gekozen = lijstKinderen->currentItem() ? lijstKinderen->currentItem()->text() : QString();
    kinderen_ = MaakOverzicht(*boek_);
    const QSignalBlocker stil(lijstKinderen);
    lijstKinderen->clear();
    // The child chosen stays chosen; at first, or when it is gone, the one who played last.
    int rij = LaatstGespeeld(kinderen_);
    for (std::size_t i = 0; i < kinderen_.size(); ++i) {
        lijstKinderen->addItem(kinderen_[i].naam);   // items show plain text
        if (kinderen_[i].naam == gekozen) rij = static_cast<int>(i);
    }
    lijstKinderen->setCurrentRow(rij);
    ToonKind(rij);
}

void Resultatenscherm::ToonKind(int rij) {
    const bool gekozen = rij >= 0 && rij < static_cast<int>(kinderen_.size());
    knopVerwijder->setEnabled(gekozen);
    knopBewaarCsv->setEnabled(!kinderen_.empty());
    if (!gekozen) {
        naamKind->setText(kinderen_.empty() ? QStringLiteral("Er zijn nog geen resultaten.") : QString());
        cijferRegel->clear();
        kaart->ZetScores({});
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < HoogsteAantal; ++k) tabelAantallen->setItem(r, k, new QTableWidgetItem);
        return;
    }
    const Kindoverzicht& kind = kinderen_[static_cast<std::size_t>(rij)];
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    naamKind->setText(kind.naam);
    cijferRegel->setText(QStringLiteral("Rondes: %1      Laatste ronde: %2      Gemiddelde score: %3 van 10")
                             .arg(kind.rondes)
                             .arg(nl.toString(kind.laatste.toLocalTime(), QStringLiteral("d MMMM yyyy, HH:mm")))
                             .arg(nl.toString(kind.gemiddelde, 'f', 1)));
    kaart->ZetScores(kind.laatsteScores);
    for (int k = 0; k < HoogsteAantal; ++k) {
        const auto n = static_cast<std::size_t>(k);
        for (int r = 0; r < 2; ++r) {
            auto* cel = new QTableWidgetItem(QString::number(r == 0 ? kind.gezien[n] : kind.fout[n]));
            cel->setTextAlignment(Qt::AlignCenter);
            // A count that went wrong stands out.
            if (r == 1 && kind.fout[n] > 0) cel->setForeground(QColor(0xB0, 0, 0));
            tabelAantallen->setItem(r, k, cel);
        }
    }
}

void Resultatenscherm::Exporteer() {
    // Never the program's folder, which the user cannot write.
    const auto map = [](QStandardPaths::StandardLocation plek) {
        return std::filesystem::path(QFile::encodeName(QStandardPaths::writableLocation(plek)).toStdString());
    };
    const std::filesystem::path begin = BeginMap(LeesOnthoudenMap(onthoudenMap), map(QStandardPaths::DocumentsLocation),
                                                 map(QStandardPaths::HomeLocation));
    const QString pad = kiesCsvBestand ? kiesCsvBestand(Pad(begin / "resultaten.csv")) : QString();
    if (pad.isEmpty()) return;
    const std::filesystem::path bestand = QFile::encodeName(pad).toStdString();
    const std::error_code fout = SchrijfHeel(bestand, MaakCsv(boek_->Rondes(), QTimeZone::systemTimeZone()));
    if (!fout) OnthoudMap(onthoudenMap, bestand.parent_path());
    Meld(fout ? QStringLiteral("Kan de resultaten niet bewaren in %1: %2.").arg(pad, Waarom(fout))
              : QStringLiteral("De resultaten zijn bewaard in %1.").arg(pad),
         static_cast<bool>(fout));
}

void Resultatenscherm::Verwijder() {
    const int rij = lijstKinderen->currentRow();
    if (rij < 0 || rij >= static_cast<int>(kinderen_.size())) return;
    const QString naam = kinderen_[static_cast<std::size_t>(rij)].naam;
    if (!bevestigVerwijderen || !bevestigVerwijderen(naam)) return;
    // The line above then speaks of this removal, not of a CSV saved before it.
    const QString wie = naam.left(200);
    if (boek_->Verwijder(naam))
        Meld(QStringLiteral("De resultaten van %1 zijn verwijderd.").arg(wie));
    else
        Meld(QStringLiteral("De resultaten van %1 konden niet verwijderd worden.").arg(wie), true);
    LeesOpnieuw();
}

void Resultatenscherm::Meld(const QString& tekst, bool probleem) {
    toestandTekst_ = tekst;
    probleem_ = probleem;
    update();
}

void Resultatenscherm::Plaats() {
    const Viewport& vp = viewport();
    namespace r = resultaten;
    const auto zet = [&vp](QWidget* w, const TwipRect& plaats, double punten, bool vet) {
        w->setGeometry(vp.NaarPixels(plaats).toAlignedRect());
        w->setFont(Arial(punten, vet, vp));
    };
    zet(lijstKinderen, r::LijstKinderen, r::LijstPunten, false);
    zet(naamKind, r::NaamKind, r::NaamPunten, true);
    zet(cijferRegel, r::Cijfers, r::CijfersPunten, false);
    zet(kaart, r::Kaart, r::KaartPunten, false);
    zet(tabelAantallen, r::TabelAantallen, r::TabelPunten, false);
    tabelAantallen->horizontalHeader()->setFont(Arial(r::TabelPunten, true, vp));
    tabelAantallen->verticalHeader()->setFont(Arial(r::TabelPunten, true, vp));
    zet(knopBewaarCsv, r::KnopBewaarCsv, r::KnopPunten, true);
    zet(knopVerwijder, r::KnopVerwijder, r::KnopPunten, true);
    zet(knopTerug, r::KnopTerug, r::KnopPunten, true);
    ring_->ZetDikte(vp.Pixels(4));
}

void Resultatenscherm::Teken(QPainter& p) {
    const Viewport& vp = viewport();
    for (const VasteTekst* label : {&resultaten::Kop, &resultaten::KinderenKop, &resultaten::AantallenKop})
        TekenLabel(p, vp, label->label, QString::fromUtf8(label->tekst));
    const LabelOntwerp toestand{resultaten::ToestandRegel,
                                resultaten::ToestandPunten,
                                true,
                                false,
                                probleem_ ? resultaten::Donkerrood : resultaten::Blauw,
                                Uitlijning::Links,
                                Maat::Terugloop};
    TekenLabel(p, vp, toestand, toestandTekst_);
    ring_->Teken(p);
}

void Resultatenscherm::keyPressEvent(QKeyEvent* e) {
    // Escape leads back to the agreement, as the button does.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    MaximaalScherm::keyPressEvent(e);
}
