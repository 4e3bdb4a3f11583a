/*
 * Runs the research events: daily-period technology research, doctrine research by an appointed
 * researcher, and generals' proposals of a new doctrine, which the player answers through the
 * choice made by MakeDoctrineProposal. ResearchMng holds the shared state: the current doctrine (0
 * for none), its researcher and the progress per doctrine. The events advance that state and
 * report completions. A proposal can arise only while the doctrine is 0. Ordering it queues
 * SetResearchDoctrineEvent, and a departed researcher queues CancelDoctrineResearch, which clears
 * the research and removes itself.
 */
#include "sim/ResearchEvents.h"

#include <memory>

#include "sim/ChoiceBuilder.h"
#include "sim/Choices.h"
#include "sim/CommandEvents.h"
#include "sim/Reports.h"
#include "sim/EventMng.h"
#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/ResearchMng.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"

namespace {

void Report(const std::string& text) { Reports::Raise(1, text); }


}  // namespace

void ResearchEvent::fire() {
    ResearchMng& mng = ResearchMng::Get();
    const std::vector<Character*> staff = CharacterMng::Get().CollectByRoleKind(kRoleInvestigator);
    for (int subject = kSubjectInfantry; subject <= kSubjectBarrier; ++subject) {
        // A completion is detected by the subject's level rising across one day's work; each
        // subject that rose gets its own report and message.
        const int before = mng.LevelOfSubject(subject);
        mng.ResearchSubjectDay(subject, staff);
        if (mng.LevelOfSubject(subject) <= before) continue;
        const std::initializer_list<TrArg> name = {{"name", Tr(ResearchMng::TechnologyName(subject))}};
        Report(TrF("新しい{name}の研究が完了しました。", name));
        EventMng::Get().AddMessage(TrF("{name}が向上しました", name));
    }
}

void ResearchEventDoctrine::fire() {
    ResearchMng& mng = ResearchMng::Get();
    // Doctrine 0 means none; an index outside 1..kDoctrineCount-1 or a missing researcher makes
    // the day do nothing.
    if (mng.doctrine <= 0 || mng.doctrine >= kDoctrineCount || !mng.researcher) return;
    if (mng.researcher->HasLeft()) {
        // Said aloud: the doctrine just vanishing from the main screen left
        // the player guessing where the points went.
        const long long done = static_cast<long long>(mng.progress[static_cast<size_t>(mng.doctrine)]);
        Report(TrF("研究者が去ったため、{doctrine}の研究は中断されました。進んだ研究（{points}/20000）は残ります。",
                   {{"doctrine", Tr(ResearchMng::DoctrineName(mng.doctrine))}, {"points", done}}));
        EventMng::Get().Add<CancelDoctrineResearch>();
        return;
    }
    double& progress = mng.progress[static_cast<size_t>(mng.doctrine)];
    const double before = progress;
    progress += mng.DoctrineAmount();
    // The report fires only on the day progress crosses kDoctrineDone. Progress already past it
    // never reports again.
    if (before < kDoctrineDone && progress >= kDoctrineDone) {
        const std::initializer_list<TrArg> name = {{"name", Tr(ResearchMng::DoctrineName(mng.doctrine))}};
        Report(TrF("{name}の研究が完了しました。", name));
        EventMng::Get().AddMessage(TrF("{name}の研究が完了しました", name));
        // Completion ends the research through ResearchMng, leaving the progress in place for the
        // finished doctrine.
        mng.CancelDoctrineResearch();
    }
    // When IntelligenceCheck passes, the researcher becomes better known in four knowledge
    // entries, by 7 each.
    if (IntelligenceCheck() && mng.researcher)
        for (int index : {3, 5, 1, 2}) mng.researcher->AddKnowledge(index, 7);
}

std::unique_ptr<ChoiceRequest> MakeDoctrineProposal(Character& proposer, int doctrine) {
    auto request = std::make_unique<ChoiceRequest>();
    request->title = Tr("提案");
    request->body = Tr("将軍の1人が、新しい戦術の研究を提案しています。");
    request->widthType = 1;
    request->portraits = {&proposer};

    // Each command takes its event id when made: made in the order of the
    // answers, so a saved game's ids stay as they always were.
    request->options.push_back(court::Answer(Tr("戦術を研究しない"), court::Close, court::Friendly(&proposer, -2)));
    std::unique_ptr<Event> start = MakeEvent(SetResearchDoctrineEvent::kTypeId);
    start->setDoctrine(doctrine);
    start->setCharacter(&proposer);
    request->options.push_back(
        court::Answer(Tr("新戦術の研究を命じる"), std::move(start), court::Close, court::Friendly(&proposer, 2)));
    return request;
}

void ResearchDoctrine::fire() {
    ResearchMng& mng = ResearchMng::Get();
    if (mng.doctrine != 0) return;
    Character* proposer = nullptr;
    int doctrine = 0;
    // Generals are tried in list order and the first to pass both tests proposes. With intellect
    // 45, the tactician trait and academy level 2, chance is 65 and draws 0..64 pass. A general
    // who wins the draw but has no available doctrine is passed over.
    for (Character* g : CharacterMng::Get().CollectBySubType(kRankGeneral)) {
        int chance = g->EffectiveIntellect();
        if (g->HasTrait(kTraitTactician)) chance += 10;
        if (FacilityState::Get().academy == 2) chance += 10;
        if (platform::Draw(99) >= chance) continue;
        const DoctrineFlags flags = mng.DoctrineAvailability(*g);
        std::vector<int> offered;
        for (int j = 0; j < kDoctrineCount; ++j)
            if (flags[static_cast<size_t>(j)]) offered.push_back(j);
        if (offered.empty()) continue;
        // One available doctrine is picked uniformly.
        doctrine = offered[static_cast<size_t>(platform::Draw(static_cast<int>(offered.size()) - 1))];
        proposer = g;
        break;
    }
    if (!proposer) return;

    // The proposer's knowledge entries are raised before the choice shows him.
    proposer->AddKnowledge(0, 100);
    proposer->AddKnowledge(5, 5);
    proposer->AddKnowledge(1, 5);
    Choices::Raise(MakeDoctrineProposal(*proposer, doctrine));
    EventMng::Get().AddMessage(Tr("戦術の研究が提案されました"));
}

void CancelDoctrineResearch::fire() {
    // Clears the research, then posts its own removal, so each queued cancel runs once.
    ResearchMng::Get().CancelDoctrineResearch();
    PostOwnRemoval();
}
