#pragma once
// One round of the game, without any window: three bags that each carry a count, five
// pictures of things to count, and what the child dropped where. A round deals, takes a
// drop, checks and scores; the game screen shows it and hands it the child's drops.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/toeval.h"
#include "random/trekking.h"

inline constexpr int AantalVoorwerpen = 5;
inline constexpr int AantalZakken = 3;
inline constexpr int VakjesPerZak = 5;
static_assert(VakjesPerZak >= AantalVoorwerpen, "all the pictures of a round fit in one bag");

// A picture of `aantal` copies (1..10) of one kind of thing (0..7: boom, appel, cd, huis,
// boek, zon, bloem, auto).
struct Voorwerp {
    int soort = 0;
    int aantal = 0;
    bool inZak = false;   // dropped this round: gone from the column
};

// What "Juist ?" said of a slot: not looked at (empty, or filled after the check), the right
// bag, or a wrong one.
enum class Oordeel { Open, Goed, Fout };

// A slot inside a bag: the place for one dropped picture.
struct Vakje {
    std::optional<int> voorwerp;   // which picture of the round lies here
    Oordeel oordeel = Oordeel::Open;
};

struct Zak {
    // The count on the bag's label. Before the first deal gives the bag a picture it reads
    // "10 stuks", so a child who drops a picture of ten things there is right.
    int aantal = 10;
    int gevallen = 0;   // pictures dropped in this round: the slots filled
    int kruisjes = 0;   // the tally's crosses: drops since the round began or was checked
    std::array<Vakje, VakjesPerZak> vakjes{};
};

enum class Fase { Spelen, Nagekeken };

// One deal: five kinds, three counts and the bag each picture belongs in.
struct Deling {
    std::array<int, AantalVoorwerpen> soorten{};   // 0..7, all different
    std::array<int, AantalZakken> aantallen{};     // 1..10, all different
    std::array<int, AantalVoorwerpen> zakVan{};    // 0..2
    // Every bag shows its count, also one that no picture belongs to; else such a bag keeps
    // the count it had.
    bool alleLabels = false;
};

class Ronde {
public:
    // Milliseconds on a clock that only goes forward: when the round was shown and a picture dropped.
    using Klok = std::function<std::int64_t()>;
    explicit Ronde(Toevalsbron& toeval, Klok klok = {});

    // Where the next deals come from: the round that fits the child, or nothing for a round
    // drawn at random. A deal drawn ahead is forgotten.
    void ZetDeler(std::function<std::optional<Deling>()> deler);

    // Empties the bags and deals five new pictures and the bags' counts: those drawn ahead, if
    // any.
    void Deel();
    // Empties the bags and deals exactly this.
    void Deel(const Deling& d);
    // Deals exactly this, and every bag shows its count of the deal, also a bag that no picture
    // belongs to: a label on purpose far from the two bags in play.
    void DeelMetAlleLabels(Deling d);
    // The child sees the round from now on: the time to each drop counts from here. A deal
    // does this itself; a round dealt while the child could not see it yet does it again.
    void Getoond();
    // Milliseconds from the round shown to picture `i`'s drop; -1 while it is in the column.
    int valMs(int i) const { return valMs_.at(static_cast<std::size_t>(i)); }
    // Draws the next round's pictures and counts now, so the screen can make its pictures ready
    // while the child plays this one; the next deal shows them. Draws nothing when already drawn.
    void TrekVooruit();
    // The pictures of the next round, once drawn ahead.
    std::optional<std::array<Voorwerp, AantalVoorwerpen>> volgende() const;
    // The child drops picture `voorwerp` into bag `zak`: a cross goes on the bag's tally and the
    // picture into the bag's next free slot, hidden until the check. A picture that is already
    // in a bag cannot be dropped again; five pictures fill at most the five slots of one bag.
    bool LaatVallen(int voorwerp, int zak);
    // "Juist ?": every filled slot is judged; the right ones show and earn 2 points each.
    void Controleer();

    Fase fase() const { return fase_; }
    int score() const;
    const Voorwerp& voorwerp(int i) const { return voorwerpen_.at(static_cast<std::size_t>(i)); }
    const Zak& zak(int z) const { return zakken_.at(static_cast<std::size_t>(z)); }
    // The next picture still in the column after `van`, going `stap` (1 down, -1 up) round
    // the column; none when every picture is in a bag.
    std::optional<int> VolgendInKolom(int van, int stap) const;
    // The bag whose label carries picture `i`'s count, where the check wants it (the first, should
    // two labels read the same).
    std::optional<int> JuisteZak(int i) const;
    // Where picture `i` lies: its bag and slot; none while it is in the column.
    struct Ligplaats {
        int zak, slot;
    };
    std::optional<Ligplaats> Ligt(int i) const;
    const std::array<int, AantalVoorwerpen>& soorten() const { return soorten_; }

private:
    void Leg(const Deling& d);
    Deling TrekDeling();
    std::array<int, AantalVoorwerpen> KiesSoorten();
    std::array<int, AantalZakken> KiesAantallen();
    int KiesZak();
    int Trek(int mogelijkheden);

    Toevalsbron& toeval_;
    Klok klok_;
    std::function<std::optional<Deling>()> deler_;
    std::int64_t getoond_ = 0;
    std::array<int, AantalVoorwerpen> valMs_{};
    Trekking soortenReeks_;
    std::array<int, AantalVoorwerpen> soorten_{};
    std::array<Voorwerp, AantalVoorwerpen> voorwerpen_{};
    std::array<Zak, AantalZakken> zakken_{};
    std::optional<Deling> volgende_;
    Fase fase_ = Fase::Spelen;
};

// What the screen shows of the round.
std::string AantalTekst(int aantal);        // "1 stuk", "7 stuks"
std::string BeeldNaam(const Voorwerp& v);   // "7bloem.gif", in Beeld
std::string ZakBeeldNaam(int zak);          // bag 1 shows zak3.gif, bag 3 zak1.gif
std::string Turf(const Zak& zak);           // "XX" for two crosses

// How a slot shows: nothing (empty, not yet checked, or filled after the check), a right picture
// with its tick, or a wrong one with its cross, in the bag where the child put it, so a child
// sees which one it was. A parent may keep wrong pictures hidden instead.
enum class Weergave { Verborgen, MetVinkje, MetKruis };
Weergave Toon(const Vakje& vakje, bool foutenTonen);
