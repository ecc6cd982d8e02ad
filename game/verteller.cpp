/*
 * Passes sentences to the speaker, with score_ holding back touches, ticks and lifts while a score
 * sounds, and hangen_ carrying a hover from Boven to the Tik that says its count.
 */
#include "game/verteller.h"

#include "sound/zinnen.h"

void Verteller::LabelAangeraakt(int zak, int aantal, std::uint64_t tijdMs, bool eigenTijd) {
    if (ScoreKlinkt()) return;
    if (haast_.Herhaald(Haastwacht::Handeling::Zaklabel(zak), tijdMs, eigenTijd)) return;
    spreker_.Zeg(ZegAantal(aantal));
}

void Verteller::OpdrachtAangeraakt(std::uint64_t tijdMs, bool eigenTijd) {
    if (ScoreKlinkt()) return;
    if (haast_.Herhaald(Haastwacht::Handeling::Opdracht(), tijdMs, eigenTijd)) return;
    Opdracht();
}

void Verteller::Opdracht() {
    // Left set, it would make ScoreKlinkt take the instruction for a score and mute touches.
    score_ = false;
    spreker_.Zeg(ZegOpdracht());
}

// Repeated calls for the same bag keep the first start time.
void Verteller::Boven(std::optional<int> zak, int aantal, std::uint64_t tijdMs) {
    if (!zak) {
        hangen_.reset();
    } else if (!hangen_ || hangen_->zak != *zak) {
        hangen_ = Hangen{*zak, aantal, tijdMs};
    }
}

void Verteller::Tik(std::uint64_t tijdMs) {
    // Hanging since 1000, the count is due from 1500; if a score sounds then, a later tick says
    // it.
    if (!hangen_ || hangen_->gezegd || tijdMs < hangen_->sinds + HangMs || ScoreKlinkt()) return;
    hangen_->gezegd = true;
    spreker_.Zeg(ZegAantal(hangen_->aantal));
}

void Verteller::OptillenBoven(int aantal) {
    hangen_.reset();
    if (ScoreKlinkt()) return;
    spreker_.Zeg(ZegAantal(aantal));
}

void Verteller::Nagekeken(int score) {
    hangen_.reset();
    score_ = true;
    spreker_.Zeg(ZegScore(score));
}

void Verteller::NieuweRonde() {
    hangen_.reset();
    if (ScoreKlinkt()) spreker_.Zwijg();
    score_ = false;
}

bool Verteller::ScoreKlinkt() {
    // The flag lapses only when asked, once the speaker is quiet.
    if (score_ && !spreker_.Spreekt()) score_ = false;
    return score_;
}
