// The field lists of the events that carry more than the base record and
// live in headers of their own kind.
#include "sim/LifeCycleEvents.h"
#include "sim/RelationEvents.h"
#include "world/Fields.h"

void ChildCharacterEvent::ownFields(FieldVisitor& v) {
    CharacterField(v, "mother", mother);
    CharacterField(v, "father", father);
}

void RegistCreateMarshalChild::ownFields(FieldVisitor& v) { v("birth_pending", birthPending); }

// The ideology comes before the person in the file.
void ChangeThinkingEvent::ownFields(FieldVisitor& v) {
    v("ideology", ideology, Range{0, 3});
    CharacterEvent::ownFields(v);
}
