#pragma once
// The services of a screen under test: a random source, a clip player and a media player that
// write down what they were asked, a name prompt that answers what the test says and a link
// opener that keeps the links.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/diensten.h"
#include "platform/linkopener.h"
#include "platform/naamvraag.h"
#include "platform/toeval.h"
#include "tests/gedeeld/opname_mediaspeler.h"
#include "tests/gedeeld/opname_speler.h"
#include "tests/gedeeld/opname_spreker.h"

class VasteNaamVraag final : public NaamVraag {
public:
    std::optional<QString> Vraag(QWidget* boven, const QString& vraag, const QString& titel) override {
        gevraagd.push_back({vraag, titel});
        ouder = boven;
        if (tijdensVraag) tijdensVraag();
        return antwoord;
    }
    std::optional<QString> antwoord;      // nothing: cancelled
    std::function<void()> tijdensVraag;   // runs while the prompt is open
    std::vector<std::pair<QString, QString>> gevraagd;
    QWidget* ouder = nullptr;
};

class OpnameLinkOpener final : public LinkOpener {
public:
    void Open(const QString& link) override { links.push_back(link); }
    std::vector<QString> links;
};

struct TestDiensten {
    explicit TestDiensten(std::filesystem::path programmaMap, Toevalsbron* vast = nullptr,
                          std::filesystem::path huidigeMap = "/tmp/kd-huidig")
        : diensten{
              std::move(programmaMap), std::move(huidigeMap), vast ? *vast : klok, clip, media, naam, links, spreker} {}
    KlokToeval klok;
    OpnameSpeler clip;
    OpnameMediaSpeler media;
    VasteNaamVraag naam;
    OpnameLinkOpener links;
    OpnameSpreker spreker;
    Diensten diensten;
};
