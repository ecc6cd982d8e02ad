#pragma once
// One round of the game screen, without any window: the bags, the five objects, the
// slots inside the bags, the drop counters, the dragged-object buffer and the score.
// The screen shows this state and hands the child's actions to the handlers below.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sound/geluid.h"
#include "random/modrandomgetallen.h"
#include "platform/toeval.h"

inline constexpr std::string_view KrimboDravelTitel = "  KRIMBO  DRAVEL";

// A picture on the screen: the path of its file ("" for none), its free text and whether
// it shows.
struct Plaatje {
    std::string Picture;
    std::string Tag;
    bool Visible = true;
};

struct Label {
    std::string Caption;
    bool Visible = true;
    bool Rand = false;   // a single border around the label
};

struct Knop {
    bool Visible = true;
    bool Enabled = true;
    bool Focus = false;   // has the keyboard focus
};

// One bag with everything that belongs to it. Bag 1 is img1, lblGetal1, lblGetal1b,
// lblZak1, txtTeller1 and imgDrop1(0..4); bags 2 and 3 likewise.
struct Zak {
    // Carries "10", like its label, until a deal gives the bag an object: a child who
    // drops a picture of ten things on a bag that reads "10 stuks" is right.
    Plaatje img{"", "10", true};
    Label lblGetal{"10 stuks"};
    Label lblGetalb{"XXXXX"};
    Label lblZak{"", true, true};
    std::string txtTeller = "0";
    std::array<Plaatje, 5> imgDrop{{{"", "0"}, {"", "0"}, {"", "0"}, {"", "0"}, {"", "0"}}};
};

class Ronde {
public:
    Ronde(std::filesystem::path programmaMap, Toevalsbron& toeval, ClipSpeler& speler);

    // The screen's load, and the reset before every new round.
    void Form_Load();
    void imgVoorwerp_MouseDown(int index);
    void lblZak_DragDrop(int zak);   // zak 1, 2 or 3
    void cmdControleer_Click();
    void cmdVolgende_Click();
    // The title turns one character to the left.
    void tmrTitel_Timer();

    std::string Titel;
    std::int16_t Soort = 0;
    std::int16_t Score = 0;
    std::string Bestand;
    int ZakKeuze = 0;
    std::int16_t Aantal = 0;
    std::int16_t Aantal1 = 0, Aantal2 = 0, Aantal3 = 0;
    std::string Eenheid;
    Geluidsclip Blip;

    std::array<Zak, 3> Zakken;               // bag 1, 2, 3 at index 0, 1, 2
    std::array<Plaatje, 5> imgVoorwerp;
    std::vector<std::string> lstGetallen1;   // the five kinds of the round, as text
    Plaatje imgDrag;                         // the object pressed last
    std::string txtIndex;                    // its index, as text

    Label lbl1{"JE SCORE IS"};
    Label lblScore{"0"};
    Label lbl2{"op"};
    Label lblMaxScore{"0"};
    Knop cmdControleer;
    Knop cmdVolgende{false, false};

private:
    void NieuweRonde();
    void KiesVoorwerpen();
    void KiesAantallen();
    void KiesZak();
    void VoorwerpBestand();
    std::int16_t TrekAantal();
    std::string Beeld(const std::string& bestand) const;

    std::filesystem::path programmaMap_;
    Toevalsbron& toeval_;
    ClipSpeler& speler_;
    RandomGetallen modRandomGetallen_;
};
