/*
 * Builds and runs the screen on which an adult looks through the children's results and can remove
 * a child. LeesOpnieuw starts Lees on the thread lezer_, and Lees posts two answers to the window
 * thread: first Toon with the list, later StandGelezen with what the children count. leest_ stays
 * true from the start until StandGelezen, and a request in between is only noted in nogEens_, so
 * one read runs at a time. The current row of lijstKinderen is an index into kinderen_, so the two
 * must be renewed together, as Toon does. Messages go through Meld, which keeps the text that
 * Teken paints.
 */
#include "screens/resultatenscherm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QThread>

#include "platform/focusring.h"
#include "platform/labelontwerp.h"
#include "screens/resultaten_indeling.h"
#include "screens/resultatenwoorden.h"
#include "screens/scorekaart.h"
#include "uitslagen/boekschema.h"
#include "uitslagen/csvbestand.h"
#include "uitslagen/uitslagenboek.h"

namespace {

// How long a read waits for another program's lock before it says the results are busy, and
// how long the screen then waits before it reads again.
constexpr int WachtOpSlot = 100, OpnieuwNa = 1000;

// The parent `ouder` owns the label and deletes it, so callers keep a plain pointer. `naam` is
// read as Latin-1 and becomes the object name, not the text.
QLabel* MaakLabel(const char* naam, QWidget* ouder) {
    auto* label = new QLabel(ouder);
    label->setObjectName(QLatin1String(naam));
    label->setTextFormat(Qt::PlainText);   // a child's name is never markup
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}   // namespace

// Builds the widgets first and starts the first read last, since the handlers that a read leads to
// touch nearly all of them. Without `schrijver`, herstel_ is true and the first read opens the
// book in full itself.
Resultatenscherm::Resultatenscherm(const std::filesystem::path& bestand, std::optional<Toestand> schrijver,
                                   const QDateTime& nu, std::optional<Klasinstellingen> klas)
    : MaximaalScherm(QStringLiteral("Resultatenscherm"), resultaten::Ontwerp),
      bestand_(bestand),
      herstel_(!schrijver),
      nu_(nu),
      klas_(std::move(klas)) {
    setWindowTitle(QString::fromUtf8(resultaten::Titel));
    const Toestand toestand = schrijver.value_or(Toestand{});
    toestandTekst_ = bewaarTekst_ = ToestandTekst(toestand, bestand);
    probleem_ = !toestand.bewaard || !toestand.opzijGezet.isEmpty();
    setAccessibleDescription(toestandTekst_);
    // Single shot, so each busy answer gives one new try; Toon starts the timer again when that
    // try finds the file busy too.
    opnieuw_.setSingleShot(true);
    opnieuw_.setInterval(OpnieuwNa);
    connect(&opnieuw_, &QTimer::timeout, this, &Resultatenscherm::LeesOpnieuw);

    lijstKinderen = new QListWidget(this);
    lijstKinderen->setObjectName(QStringLiteral("lijstKinderen"));
    lijstKinderen->setAccessibleName(QStringLiteral("Kinderen"));
    lijstKinderen->setStyleSheet(QStringLiteral("QListWidget { background-color: #ffffc0; color: black; }"));
    naamKind = MaakLabel("naamKind", this);
    cijferRegel = MaakLabel("cijferRegel", this);
    cijferRegel->setWordWrap(true);
    kaart = new Scorekaart(this);
    // Row 0 holds how often a count was seen, row 1 how often it went wrong. Columns start at 0
    // and counts at 1, so column 3 carries the heading "4".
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
    // Must come after lijstKinderen is made, because MaakStand ends in ToonStand, which asks the
    // list for its current row. It must also come before the tab order and the focus ring below,
    // which use the three keuze widgets it makes.
    MaakStand();

    knopBewaarCsv = MaakKnop(QString::fromUtf8(resultaten::KnopBewaarCsvTekst), "#e0e0e0", "#c8c8c8", this);
    knopBewaarCsv->setObjectName(QStringLiteral("knopBewaarCsv"));
    knopVerwijder = MaakKnop(QString::fromUtf8(resultaten::KnopVerwijderTekst), "#e0e0e0", "#c8c8c8", this);
    knopVerwijder->setObjectName(QStringLiteral("knopVerwijder"));
    knopTerug = MaakKnop(QString::fromUtf8(resultaten::KnopTerugTekst), "#e0e0e0", "#c8c8c8", this);
    knopTerug->setObjectName(QStringLiteral("knopTerug"));
    knopKlasoverzicht = MaakKnop(QString::fromUtf8(resultaten::KnopKlasoverzichtTekst), "#e0e0e0", "#c8c8c8", this);
    knopKlasoverzicht->setObjectName(QStringLiteral("knopKlasoverzicht"));
    connect(knopKlasoverzicht, &QPushButton::clicked, this, &Resultatenscherm::ToonKlasoverzicht);
    voortgangCsv = new QProgressBar(this);
    voortgangCsv->setObjectName(QStringLiteral("voortgangCsv"));
    voortgangCsv->setAccessibleName(QStringLiteral("Hoe ver het bewaren is"));
    voortgangCsv->setRange(0, 100);
    voortgangCsv->hide();
    knopStopCsv = MaakKnop(QString::fromUtf8(resultaten::KnopStopCsvTekst), "#e0e0e0", "#c8c8c8", this);
    knopStopCsv->setObjectName(QStringLiteral("knopStopCsv"));
    knopStopCsv->hide();
    connect(knopStopCsv, &QPushButton::clicked, this, &Resultatenscherm::StopExport);
    connect(knopBewaarCsv, &QPushButton::clicked, this, &Resultatenscherm::Exporteer);
    connect(knopVerwijder, &QPushButton::clicked, this, &Resultatenscherm::Verwijder);
    connect(knopTerug, &QPushButton::clicked, this, &QWidget::close);
    connect(lijstKinderen, &QListWidget::currentRowChanged, this, &Resultatenscherm::ToonKind);
    // Each call places its second widget right after its first, so the chain is built from the
    // front. Without it Tab would follow the order of creation, in which the keuze boxes come
    // before the table's neighbours only by accident of MaakStand's place.
    setTabOrder(lijstKinderen, tabelAantallen);
    setTabOrder(tabelAantallen, keuzeAanpassen);
    setTabOrder(keuzeAanpassen, keuzeVan);
    setTabOrder(keuzeVan, keuzeTot);
    setTabOrder(keuzeTot, knopBewaarCsv);
    setTabOrder(knopBewaarCsv, knopVerwijder);
    setTabOrder(knopVerwijder, knopTerug);
    setTabOrder(knopTerug, knopKlasoverzicht);
    setTabOrder(knopKlasoverzicht, knopStopCsv);
    // The ring follows the same ten widgets as the tab chain. A new widget that can take the focus
    // belongs in both lists, or it is reached without a visible ring.
    ring_ = new FocusRing(this);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lijstKinderen, tabelAantallen, keuzeAanpassen, keuzeVan, keuzeTot,
                                         knopBewaarCsv, knopVerwijder, knopTerug, knopKlasoverzicht, knopStopCsv})
        ring_->Volg(w);

    // The questions are replaceable functions, so that a caller can answer them without a dialog.
    // They are set before the constructor returns; whoever replaces them does so afterwards.
    bevestigVerwijderen = [this](const QString& naam) { return VraagVerwijderen(this, naam); };
    kiesCsvBestand = [this](const QString& voorstel) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Resultaten bewaren als CSV"), voorstel,
                                            QStringLiteral("CSV (*.csv)"));
    };
    onthoudenMap = OnthoudenMapBestand();
    // The thread may finish at once, but its answers are queued calls, so Toon cannot run before
    // the constructor has returned to the event loop.
    LeesOpnieuw();
    lijstKinderen->setFocus(Qt::OtherFocusReason);
}

Resultatenscherm::~Resultatenscherm() {
    // A CSV stopped by the closing leaves no file; a read takes at most a moment, and learning
    // what the children count stops after the round it is at.
    stopCsv_ = true;
    // Both flags are raised before the first join, so the two threads wind down side by side. The
    // joins must happen here: the threads use this object's members, and destroying a std::thread
    // that is still joinable ends the program. Answers already queued are dropped by Qt along with
    // the object.
    stopStand_ = true;
    for (std::thread* draad : {&lezer_, &uitvoer_})
        if (draad->joinable()) draad->join();
}

// Asks for a fresh read and returns at once. It is called on the window thread: by the timer,
// after a removal, on a new writer's state, and by StandGelezen for a request that had to wait.
void Resultatenscherm::LeesOpnieuw() {
    opnieuw_.stop();
    if (leest_) {
        nogEens_ = true;     // what was just written is read when this read is done,
        stopStand_ = true;   // which need not first learn from every round that came before
        return;
    }
    // Assigning to a std::thread that is still joinable ends the program, so an earlier one is
    // joined first. Only then may stopStand_ be lowered, or the old thread could miss its signal
    // to stop.
    if (lezer_.joinable()) lezer_.join();
    leest_ = true;
    stopStand_ = false;
    // Hands the waiting removals to this read and leaves klasWeg_ empty. A removal made while the
    // read runs lands in klasWeg_ and goes with the next one, so the window does not change the
    // list the thread is working from.
    lezingWeg_ = std::exchange(klasWeg_, {});
    // A repeated read leaves the shown child in place; only an empty screen says that it is
    // waiting.
    if (kinderen_.empty()) naamKind->setText(QStringLiteral("De resultaten worden gelezen ..."));
    lezer_ = std::thread(&Resultatenscherm::Lees, this);
}

// The new text is kept in any case, but not shown over the busy message or when a class is set.
// After a busy spell Toon brings bewaarTekst_ back.
void Resultatenscherm::ZetToestand(const Toestand& toestand) {
    bewaarTekst_ = ToestandTekst(toestand, bestand_);
    if (!bezet_ && !klas_) Meld(bewaarTekst_, !toestand.bewaard || !toestand.opzijGezet.isEmpty());
    LeesOpnieuw();   // the rounds that went in meanwhile
}

// On the reading thread: the window goes on meanwhile.
void Resultatenscherm::Lees() {
    // Filled here and then moved to the window thread, so neither thread looks at the other's
    // copy. When LeesKlas returns false, its reasons stay in `gelezen` and the read goes on with
    // this computer's book.
    Gelezen gelezen;
    if (klas_ && LeesKlas(gelezen)) return;
    // The full opening is done before the reading connection exists and only until Toon has
    // received a state and cleared eerste_. Reading eerste_ here does not clash with that, since
    // Toon is posted further down.
    if (herstel_ && eerste_) gelezen.toestand = Uitslagenboek(bestand_, nu_, true).toestand();
    {
        // The connection is made, used and closed within this block, because a Qt database
        // connection belongs to the thread that made it.
        const Leesverbinding verbinding(Pad(bestand_), WachtOpSlot);
        int fout = verbinding.fout();
        // A book begun in this run has no sums yet: they are small to add now, and the next
        // read is quick however many rounds follow. A book that is busy or read-only is read without.
        if (verbinding.open()) HoudSommenBij(verbinding.database());
        // A file that does not exist yet counts as a successful read with no children. A file that
        // exists must open and give its overview; `fout` then holds the code of the step that
        // failed.
        gelezen.gelukt = !verbinding.bestaat() ||
                         (verbinding.open() && LeesOverzicht(verbinding.database(), gelezen.kinderen, &fout));
        // These two codes lead to a new try by the timer. Another failure is reported by Toon and
        // not tried again by itself.
        gelezen.bezet = !gelezen.gelukt && (fout == 5 || fout == 6);
        // Worked out before the next statement moves `gelezen` away; afterwards its fields can no
        // longer be relied on.
        const bool verder = gelezen.gelukt && verbinding.open();
        QMetaObject::invokeMethod(
            this, [this, gelezen = std::move(gelezen)] { Toon(gelezen); }, Qt::QueuedConnection);
        // The list shows meanwhile: learning from every round takes seconds in a large book.
        GelezenStand stand = verder ? LeesStand(verbinding.database()) : GelezenStand{};
        // Posted even when there was nothing to learn from, because StandGelezen is what joins the
        // thread and lowers leest_; without it no later read would start. Qt delivers queued calls
        // to one object in the order posted, so Toon has run by then.
        QMetaObject::invokeMethod(
            this, [this, stand = std::move(stand)] { StandGelezen(stand); }, Qt::QueuedConnection);
    }
}

void Resultatenscherm::Toon(const Gelezen& gelezen) {
    if (gelezen.toestand) {
        eerste_ = false;
        bewaarTekst_ = ToestandTekst(*gelezen.toestand, bestand_);
        Meld(bewaarTekst_, !gelezen.toestand->bewaard || !gelezen.toestand->opzijGezet.isEmpty());
    }
    // Returns before kinderen_ is touched, so results already on the screen stay there while the
    // file is busy.
    if (gelezen.bezet) {
        bezet_ = true;
        Meld(QStringLiteral("De resultaten zijn even bezet: een ander programma gebruikt het bestand nu. Ze "
                            "verschijnen zodra het weer vrij is."),
             true);
        if (kinderen_.empty()) naamKind->setText(QStringLiteral("Even geduld ..."));
        opnieuw_.start();
        return;
    }
    // Only the text of the state was kept, so whether it is a problem is found by comparing it
    // with the text for a default Toestand: a different text is shown as a problem.
    if (bezet_) Meld(bewaarTekst_, bewaarTekst_ != ToestandTekst(Toestand{}, bestand_));   // free again
    bezet_ = false;
    if (!gelezen.gelukt)
        Meld(ToestandTekst({false, QStringLiteral("het bestand %1 kan niet gelezen worden.").arg(Pad(bestand_)), {}},
                           bestand_),
             true);
    ToonBron(gelezen);
    // Remembered by name, since rows shift between reads: a child chosen at row 0 may come back at
    // row 2, and the loop below then sets `rij` to 2. It must be taken before the list is cleared.
    const QString gekozen = lijstKinderen->currentItem() ? lijstKinderen->currentItem()->text() : QString();
    kinderen_ = gelezen.kinderen;
    // Clearing and filling would otherwise send currentRowChanged, and so call ToonKind, while the
    // list is half built. With the signals held back, ToonKind is called once by hand below.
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
    VulKlasoverzicht();
    // The removals this read made on the server: said last, as what the adult just did.
    for (const KlasWeg& weg : gelezen.weg) {
        const QString wie = weg.naam.left(200);
        // Three outcomes: the server refused, both places are done, or only the server is. The
        // arguments go in with one call, so a "%2" inside a name is not filled in. When the child
        // is still on this computer the middle part is empty and leaves two spaces after "zijn",
        // which simplified() makes one.
        if (!weg.fout.isEmpty())
            Meld(QStringLiteral("De resultaten van %1 zijn %2 niet van de klasserver verwijderd, want %3")
                     .arg(wie, weg.hier ? QStringLiteral("wel van deze computer, maar") : QString(), weg.fout)
                     .simplified(),
                 true);
        else if (weg.hier)
            Meld(QStringLiteral("De resultaten van %1 zijn verwijderd, van de klasserver en van deze computer; de "
                                "andere computers verwijderen ze bij hun volgende contact.")
                     .arg(wie));
        else
            Meld(QStringLiteral("De resultaten van %1 zijn van de klasserver verwijderd, maar niet van deze computer.")
                     .arg(wie),
                 true);
    }
}

// Keeps the event loop turning, because the queued Toon and StandGelezen are what end a read;
// merely sleeping would last until the time is up. Returns false when work is still under way
// after `ms`. The pause before a busy file is tried again does not count as work.
bool Resultatenscherm::WachtTotKlaar(int ms) {
    QElapsedTimer klok;
    klok.start();
    while (bezig() && klok.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return !bezig();
}

void Resultatenscherm::ToonKind(int rij) {
    // An empty list or no selection gives a row such as -1, which takes the branch that blanks the
    // screen.
    const bool gekozen = rij >= 0 && rij < static_cast<int>(kinderen_.size());
    knopVerwijder->setEnabled(gekozen);
    // Depends on there being children at all, not on the one chosen, and stays off while uitvoer_
    // still has an export thread to be joined.
    knopBewaarCsv->setEnabled(!kinderen_.empty() && !uitvoer_.joinable());
    if (!gekozen) {
        naamKind->setText(kinderen_.empty() ? QStringLiteral("Er zijn nog geen resultaten.") : QString());
        cijferRegel->clear();
        kaart->ZetScores({});
        // The table owns its cells and deletes the old one when a new one is set, so this wipes
        // the previous child's numbers.
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < HoogsteAantal; ++k) tabelAantallen->setItem(r, k, new QTableWidgetItem);
        ToonStand();
        return;
    }
    const Kindoverzicht& kind = kinderen_[static_cast<std::size_t>(rij)];
    // A fixed Dutch locale, so month names and the decimal comma do not follow the computer's
    // settings: a mean of 7.5 shows as "7,5".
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
    // ToonStand takes the child from the list's current row, not from `rij`, so the row must
    // already be set when ToonKind is called.
    ToonStand();
}

void Resultatenscherm::Verwijder() {
    const int rij = lijstKinderen->currentRow();
    if (rij < 0 || rij >= static_cast<int>(kinderen_.size())) return;
    // A copy, not a reference: if events are handled while the question is open, Toon may replace
    // kinderen_ underneath it.
    const QString naam = kinderen_[static_cast<std::size_t>(rij)].naam;
    if (!bevestigVerwijderen || !bevestigVerwijderen(naam)) return;
    // The line above then speaks of this removal, not of a CSV saved before it.
    const QString wie = naam.left(200);
    // An adult's own choice after a question: the wait for a busy file is theirs.
    const bool hier = Uitslagenboek(bestand_, nu_, false).Verwijder(naam);
    // With the class shown, the removal from the server is still asked for when this computer's
    // book could not do it; `hier` carries that outcome along so that Toon can word the result.
    // KindVerwijderd is sent only for a removal from the book here.
    if (klasGetoond()) {
        // The server is asked on the reading thread: the window never waits for the network.
        klasWeg_.push_back({naam, hier, {}});
        Meld(QStringLiteral("De resultaten van %1 worden van de klasserver verwijderd ...").arg(wie));
        if (hier) emit KindVerwijderd(naam);
    } else if (hier) {
        Meld(QStringLiteral("De resultaten van %1 zijn verwijderd.").arg(wie));
        emit KindVerwijderd(naam);
    } else
        Meld(QStringLiteral("De resultaten van %1 konden niet verwijderd worden.").arg(wie), true);
    LeesOpnieuw();
}

// Each call replaces the line before it. bewaarTekst_ is left alone, so the lasting state can
// return after a passing message.
void Resultatenscherm::Meld(const QString& tekst, bool probleem) {
    toestandTekst_ = tekst;
    probleem_ = probleem;
    update();
}

void Resultatenscherm::Plaats() {
    const Viewport& vp = viewport();
    namespace r = resultaten;
    // Place and font size go through the same viewport, so words and boxes scale together.
    // toAlignedRect rounds outwards: a box from 10.4 to 20.2 becomes 10 to 21, and nothing is cut
    // off.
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
    zet(knopKlasoverzicht, r::KnopKlasoverzicht, r::KnopPunten, true);
    zet(voortgangCsv, r::VoortgangCsv, r::KnopPunten, false);
    zet(knopStopCsv, r::KnopStopCsv, r::KnopPunten, true);
    PlaatsStand();
    ring_->ZetDikte(vp.Pixels(4));
}

void Resultatenscherm::Teken(QPainter& p) {
    const Viewport& vp = viewport();
    for (const VasteTekst* label : {&resultaten::Kop, &resultaten::KinderenKop, &resultaten::AantallenKop})
        TekenLabel(p, vp, label->label, QString::fromUtf8(label->tekst));
    // Made anew at each paint, since its colour follows probleem_. The text wraps within its box.
    const LabelOntwerp toestand{resultaten::ToestandRegel,
                                resultaten::ToestandPunten,
                                true,
                                false,
                                probleem_ ? resultaten::Donkerrood : resultaten::Blauw,
                                Uitlijning::Links,
                                Maat::Terugloop};
    TekenLabel(p, vp, toestand, toestandTekst_);
    TekenStand(p);
    // Drawn last, so that the painted texts cannot cover the ring.
    ring_->Teken(p);
}

// Qt hands a key up to the screen only when the focused child ignored it, so a child widget has
// the first say over Escape.
void Resultatenscherm::keyPressEvent(QKeyEvent* e) {
    // Escape leads back to the agreement, as the button does.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    MaximaalScherm::keyPressEvent(e);
}
