#pragma once
// The game screen: shows the round, hands the child's presses, drags and drops to it, plays
// the blip at every drop and turns its title. Everything is placed through one viewport that
// scales the design to the window.
#include <QPixmap>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "ronde.h"
#include "twips.h"

class QPushButton;
class QTimer;
class QVariantAnimation;
class Pictogram;

class frmKrimboDravel : public QWidget {
    Q_OBJECT
public:
    frmKrimboDravel(std::filesystem::path programmaMap, Toevalsbron& toeval, ClipSpeler& speler,
                    QWidget* ouder = nullptr);
    ~frmKrimboDravel() override;

    Ronde& ronde() { return ronde_; }
    const Viewport& viewport() const { return viewport_; }
    void tmrTitel_Timer();

    QPushButton* cmdControleer;
    QPushButton* cmdVolgende;
    // imgInfo, imgMuziek, imgMuziek2, imgHelp, imgSluiten
    std::array<Pictogram*, 5> pictogrammen{};
    QTimer* tmrTitel;

    // The bag (1, 2, 3) that a picture released at this design point falls into, or 0.
    static int ZakOnder(QPointF twips);
    // The visible object (0..4) shown at this design point, or -1.
    int VoorwerpOnder(QPointF twips) const;
    bool SleeptNu() const { return sleepIndex_ >= 0; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void Form_Load();
    void ToonKnoppen();
    const QPixmap& Afbeelding(const std::string& pad);
    void TekenBeeld(QPainter& p, const std::string& pad, const QRectF& doel);
    void TekenPlaatje(QPainter& p, const Plaatje& plaatje, const TwipRect& plaats);
    void TekenLabel(QPainter& p, const Label& label, const TwipRect& plaats, double punten,
                    std::uint32_t kleur, Qt::Alignment uitlijning);
    void TekenDropZone(QPainter& p, int zak);
    void StopSleep();

    Ronde ronde_;
    Viewport viewport_;
    std::unordered_map<std::string, QPixmap> afbeeldingen_;   // as read from Beeld
    std::unordered_map<std::string, QPixmap> geschaald_;      // per path and shown size

    // The drag: which object, where it was grasped (design offset from its corner), where
    // the pointer is now and which bag lights up under it.
    int sleepIndex_ = -1;
    QPointF greep_, wijzer_;
    int oplichtZak_ = 0;
    // A copy released outside every bag glides back to its object and vanishes.
    int terugIndex_ = -1;
    QPointF terugPlaats_;
    QVariantAnimation* terugglijden_;
};
