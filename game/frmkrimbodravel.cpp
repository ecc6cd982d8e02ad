#include "frmkrimbodravel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVariantAnimation>

#include "indeling.h"
#include "pictogram.h"

using namespace indeling;

namespace {

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

QPushButton* MaakKnop(const QString& tekst, const char* kleur, const char* ingedrukt, QWidget* ouder) {
    auto* knop = new QPushButton(tekst, ouder);
    knop->setAutoDefault(true);   // Enter presses the button that has the focus
    knop->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: %1; color: black; border: 2px solid #5a5a5a;"
        " border-radius: 6px; border-bottom-width: 4px; border-right-width: 3px; }"
        "QPushButton:pressed { background-color: %2; border-bottom-width: 2px; border-right-width: 2px; }"
        "QPushButton:focus { border-color: #000080; }").arg(kleur, ingedrukt));
    return knop;
}

}  // namespace

frmKrimboDravel::frmKrimboDravel(std::filesystem::path programmaMap, Toevalsbron& toeval,
                                 ClipSpeler& speler, QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ronde_(std::move(programmaMap), toeval, speler),
      terugglijden_(new QVariantAnimation(this)) {
    setWindowTitle(Tekst(std::string(KrimboDravelTitel)));
    setWindowIcon(QIcon(QStringLiteral(":/ui/krimbodravel.png")));
    setObjectName(QStringLiteral("frmKrimboDravel"));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(404, 292);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);

    cmdControleer = MaakKnop(QStringLiteral("Juist ?"), "#ffff00", "#e6e600", this);
    cmdVolgende = MaakKnop(QStringLiteral("Nog eens"), "#00ff00", "#00d800", this);
    connect(cmdControleer, &QPushButton::clicked, this, [this] {
        ronde_.cmdControleer_Click();
        ToonKnoppen();
        update();
    });
    connect(cmdVolgende, &QPushButton::clicked, this, [this] {
        Form_Load();
        update();
    });

    const std::array<std::pair<const char*, const char*>, 5> iconen{{
        {"info", "Over QUORIX"},
        {"muziek", "MUZIEK : aan / uit"},
        {"muziek2", "ACHTERGRONDMUZIEK : maak je keuze"},
        {"help", "HELP : Uitleg"},
        {"sluiten", "AFSLUITEN"},
    }};
    for (std::size_t i = 0; i < iconen.size(); ++i)
        pictogrammen[i] = new Pictogram(QString::fromLatin1(iconen[i].first),
                                        QString::fromUtf8(iconen[i].second), this);

    terugglijden_->setDuration(200);
    terugglijden_->setEasingCurve(QEasingCurve::OutCubic);
    connect(terugglijden_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        terugPlaats_ = v.toPointF();
        update();
    });
    connect(terugglijden_, &QVariantAnimation::finished, this, [this] {
        terugIndex_ = -1;
        update();
    });

    tmrTitel = new QTimer(this);
    tmrTitel->setInterval(600);
    connect(tmrTitel, &QTimer::timeout, this, &frmKrimboDravel::tmrTitel_Timer);

    Form_Load();
    tmrTitel->start();
    // The screen itself holds the focus at first: a stray Enter must not check the round.
    setFocus(Qt::OtherFocusReason);
}

frmKrimboDravel::~frmKrimboDravel() = default;

void frmKrimboDravel::Form_Load() {
    StopSleep();
    // Every round reads its pictures anew, so a picture replaced on disk shows next round.
    afbeeldingen_.clear();
    geschaald_.clear();
    ronde_.Form_Load();
    ToonKnoppen();
}

void frmKrimboDravel::ToonKnoppen() {
    const bool volgendeHadFocus = cmdVolgende->hasFocus();
    cmdControleer->setVisible(ronde_.cmdControleer.Visible);
    cmdControleer->setEnabled(ronde_.cmdControleer.Enabled);
    cmdVolgende->setVisible(ronde_.cmdVolgende.Visible);
    cmdVolgende->setEnabled(ronde_.cmdVolgende.Enabled);
    if (ronde_.cmdVolgende.Focus)
        cmdVolgende->setFocus(Qt::OtherFocusReason);
    else if (volgendeHadFocus)
        setFocus(Qt::OtherFocusReason);   // a second Enter must not check the new round at once
}

void frmKrimboDravel::tmrTitel_Timer() {
    ronde_.tmrTitel_Timer();
    setWindowTitle(Tekst(ronde_.Titel));
}

const QPixmap& frmKrimboDravel::Afbeelding(const std::string& pad) {
    auto gevonden = afbeeldingen_.find(pad);
    if (gevonden == afbeeldingen_.end())
        gevonden = afbeeldingen_.emplace(pad, pad.empty() ? QPixmap() : QPixmap(Tekst(pad))).first;
    return gevonden->second;
}

void frmKrimboDravel::resizeEvent(QResizeEvent*) {
    viewport_ = Viewport::Passend(size(), Ontwerp);
    geschaald_.clear();
    const QFont knopLetter = Arial(18, true, viewport_);
    for (auto [knop, plaats] : {std::pair{cmdControleer, indeling::cmdControleer},
                                std::pair{cmdVolgende, indeling::cmdVolgende}}) {
        knop->setGeometry(viewport_.NaarPixels(plaats).toAlignedRect());
        knop->setFont(knopLetter);
    }
    for (std::size_t i = 0; i < pictogrammen.size(); ++i)
        pictogrammen[i]->setGeometry(viewport_.NaarPixels(Pictogrammen[i]).toAlignedRect());
}

void frmKrimboDravel::TekenBeeld(QPainter& p, const std::string& pad, const QRectF& doel) {
    // Scaled once per size, so a repaint while dragging only copies pixels.
    const QRect plek = doel.toAlignedRect();
    const std::string sleutel = pad + '@' + std::to_string(plek.width()) + 'x' + std::to_string(plek.height());
    auto gevonden = geschaald_.find(sleutel);
    if (gevonden == geschaald_.end()) {
        const QPixmap& beeld = Afbeelding(pad);
        QPixmap klaar;
        if (!beeld.isNull()) {
            const qreal dpr = devicePixelRatioF();
            klaar = beeld.scaled(plek.size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            klaar.setDevicePixelRatio(dpr);
        }
        gevonden = geschaald_.emplace(sleutel, klaar).first;
    }
    if (!gevonden->second.isNull()) p.drawPixmap(plek.topLeft(), gevonden->second);
}

void frmKrimboDravel::TekenPlaatje(QPainter& p, const Plaatje& plaatje, const TwipRect& plaats) {
    if (plaatje.Visible) TekenBeeld(p, plaatje.Picture, viewport_.NaarPixels(plaats));
}

void frmKrimboDravel::TekenLabel(QPainter& p, const Label& label, const TwipRect& plaats, double punten,
                                 std::uint32_t kleur, Qt::Alignment uitlijning) {
    if (!label.Visible || label.Caption.empty()) return;
    p.setFont(Arial(punten, true, viewport_));
    p.setPen(VbKleur(kleur));
    p.drawText(viewport_.NaarPixels(plaats), static_cast<int>(uitlijning | Qt::AlignTop | Qt::TextWordWrap),
               Tekst(label.Caption));
}

void frmKrimboDravel::TekenDropZone(QPainter& p, int zak) {
    const Label& zone = ronde_.Zakken[static_cast<std::size_t>(zak - 1)].lblZak;
    const QRectF r = viewport_.NaarPixels(lblZak[static_cast<std::size_t>(zak - 1)]);
    if (zone.Visible && zone.Rand) {
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
    if (oplichtZak_ == zak) {
        // The bag a dragged picture would fall into lights up softly.
        const double straal = viewport_.Pixels(10);
        p.setPen(QPen(QColor(255, 255, 160, 220), viewport_.Pixels(3)));
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), straal, straal);
    }
}

void frmKrimboDravel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), VbKleur(Achtergrond));
    const auto& r = ronde_;
    const auto& zak = r.Zakken;

    // Back to front.
    p.setPen(QPen(Qt::black, viewport_.Pixels(1)));
    p.setBrush(VbKleur(BleekGeel));
    p.drawRect(viewport_.NaarPixels(shp1));
    p.setFont(Arial(15.75, true, viewport_));
    p.setPen(VbKleur(DonkerBlauw));
    p.drawText(viewport_.NaarPixels(Label5.x, Label5.y) + QPointF(0, p.fontMetrics().ascent()),
               QStringLiteral("Sleep de voorwerpen tot in de juiste zak."));
    TekenLabel(p, r.lbl1, indeling::lbl1, 15.75, Blauw, Qt::AlignHCenter);
    TekenLabel(p, r.lblMaxScore, indeling::lblMaxScore, 27.75, Blauw, Qt::AlignLeft);
    TekenLabel(p, r.lblScore, indeling::lblScore, 27.75, Blauw, Qt::AlignRight);
    TekenLabel(p, r.lbl2, indeling::lbl2, 24, Rood, Qt::AlignHCenter);
    TekenPlaatje(p, zak[0].img, img[0]);
    p.setPen(QPen(Qt::black, viewport_.Pixels(2), Qt::SolidLine, Qt::FlatCap));
    for (const auto& lijn : {Line2, Line1})
        p.drawLine(viewport_.NaarPixels(lijn.x, lijn.y), viewport_.NaarPixels(lijn.x + lijn.b, lijn.y + lijn.h));
    TekenPlaatje(p, zak[1].img, img[1]);
    TekenPlaatje(p, zak[2].img, img[2]);
    for (int z = 0; z < 3; ++z)
        TekenLabel(p, zak[static_cast<std::size_t>(z)].lblGetal, lblGetal[static_cast<std::size_t>(z)], 21.75, Geel,
                   Qt::AlignHCenter);
    for (const int i : {1, 2, 3, 4}) TekenPlaatje(p, r.imgVoorwerp[static_cast<std::size_t>(i)], imgVoorwerp[static_cast<std::size_t>(i)]);
    for (const int s : {1, 2, 3}) TekenPlaatje(p, zak[0].imgDrop[static_cast<std::size_t>(s)], imgDrop(0, s));
    TekenPlaatje(p, zak[0].imgDrop[0], imgDrop(0, 0));
    TekenPlaatje(p, r.imgVoorwerp[0], imgVoorwerp[0]);
    TekenDropZone(p, 1);
    TekenPlaatje(p, zak[0].imgDrop[4], imgDrop(0, 4));
    for (const int z : {1, 2})
        for (int s = 0; s < 5; ++s)
            TekenPlaatje(p, zak[static_cast<std::size_t>(z)].imgDrop[static_cast<std::size_t>(s)], imgDrop(z, s));
    TekenDropZone(p, 2);
    TekenDropZone(p, 3);
    for (int z = 0; z < 3; ++z)
        TekenLabel(p, zak[static_cast<std::size_t>(z)].lblGetalb, lblGetalb[static_cast<std::size_t>(z)], 21.75, Rood,
                   Qt::AlignHCenter);

    // The picture in the child's hand, over everything, half transparent.
    const int index = sleepIndex_ >= 0 ? sleepIndex_ : terugIndex_;
    if (index >= 0) {
        const TwipRect& object = imgVoorwerp[static_cast<std::size_t>(index)];
        const QPointF hoek = sleepIndex_ >= 0 ? wijzer_ - greep_ : terugPlaats_;
        p.setOpacity(0.6);
        TekenBeeld(p, r.imgVoorwerp[static_cast<std::size_t>(index)].Picture,
                   QRectF(viewport_.NaarPixels(hoek.x(), hoek.y()), QSizeF(object.b, object.h) * viewport_.K()));
        p.setOpacity(1);
    }
}

int frmKrimboDravel::ZakOnder(QPointF twips) {
    // A tally label lies inside its bag's drop area, so a release over it counts for that bag.
    for (int z = 0; z < 3; ++z)
        if (lblZak[static_cast<std::size_t>(z)].Bevat(twips.x(), twips.y())) return z + 1;
    return 0;
}

int frmKrimboDravel::VoorwerpOnder(QPointF twips) const {
    for (const int i : {0, 4, 3, 2, 1}) {   // front first
        const auto index = static_cast<std::size_t>(i);
        if (ronde_.imgVoorwerp[index].Visible && imgVoorwerp[index].Bevat(twips.x(), twips.y())) return i;
    }
    return -1;
}

void frmKrimboDravel::mousePressEvent(QMouseEvent* e) {
    const QPointF twips = viewport_.NaarTwips(e->position());
    const int i = VoorwerpOnder(twips);
    if (i < 0) return;
    terugglijden_->stop();
    terugIndex_ = -1;
    ronde_.imgVoorwerp_MouseDown(i);
    sleepIndex_ = i;
    wijzer_ = twips;
    greep_ = twips - QPointF(imgVoorwerp[static_cast<std::size_t>(i)].x, imgVoorwerp[static_cast<std::size_t>(i)].y);
    oplichtZak_ = 0;
    setCursor(Qt::ClosedHandCursor);
    update();
}

void frmKrimboDravel::mouseMoveEvent(QMouseEvent* e) {
    const QPointF twips = viewport_.NaarTwips(e->position());
    if (!SleeptNu()) {
        // An open hand over a picture tells a child it can be picked up.
        setCursor(VoorwerpOnder(twips) >= 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return;
    }
    wijzer_ = twips;
    oplichtZak_ = ZakOnder(wijzer_);
    update();
}

void frmKrimboDravel::mouseReleaseEvent(QMouseEvent* e) {
    if (!SleeptNu()) return;
    wijzer_ = viewport_.NaarTwips(e->position());
    const int zak = ZakOnder(wijzer_);
    if (zak > 0) {
        oplichtZak_ = zak;
        ronde_.lblZak_DragDrop(zak);   // plays the blip, then lays the picture in the bag
        StopSleep();
    } else {
        const TwipRect& object = imgVoorwerp[static_cast<std::size_t>(sleepIndex_)];
        terugIndex_ = sleepIndex_;
        terugPlaats_ = wijzer_ - greep_;
        StopSleep();
        terugglijden_->setStartValue(terugPlaats_);
        terugglijden_->setEndValue(QPointF(object.x, object.y));
        terugglijden_->start();
    }
    update();
}

void frmKrimboDravel::StopSleep() {
    sleepIndex_ = -1;
    oplichtZak_ = 0;
    setCursor(Qt::ArrowCursor);
}
