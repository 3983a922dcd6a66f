// The base of every object that goes into a saved game: a game-wide 64-bit id and the hooks the
// saved-game reader, the day loop, the weighted picks and the data dump call on every object.
#pragma once

#include <cstdint>
#include <string>

namespace zorbalo {

// How the saved-game reader makes an object before it fills the stored fields through Fields: no new id
// (the id comes from the file), no draw of either generator, nothing recorded or logged, and none of the
// owned parts a new object gets (the file holds them). Every saved class that is shared by reference (the
// ZorObject subclasses and the model lists) has an `explicit X(ForReadingTag)` constructor; the plain records
// held by value are default-constructed, just as free of side effects.
struct ForReadingTag {};
inline constexpr ForReadingTag forReading{};

class ZorObject {
public:
    // The last id handed out in this process. The saved-game writer copies it into the game
    // properties and the reader sets it back, so objects made after a load continue the numbering.
    static int64_t lastUsedID;

    // With an id: the counter is incremented first, so the first object of a process gets 1.
    // Without: -1 (records that are never referred to by id).
    explicit ZorObject(bool generateID);
    // Id -1 until the reader sets the stored one; the counter is not touched.
    explicit ZorObject(ForReadingTag) : objID(-1) {}
    virtual ~ZorObject() = default;

    int64_t ID() const { return objID; }

    // Re-links references to other objects after a saved game has been read.
    virtual void PostLoad() {}
    // The daily hook of model objects, run through their lists.
    virtual void PostDay() {}
    // The object's text form: ToString() unless a class overrides it.
    virtual std::string GetName() const { return ToString(); }
    // The class's name ("Match", "CoachEvent"), without namespace or enclosing class, unless a class
    // gives itself another text form.
    virtual std::string ToString() const;
    // Weight of this object in ZorList::GetRandomItem(criteria); the element classes define the criteria.
    virtual int GetSelectionWeight(int /*criteria*/) const { return 1; }
    virtual std::string GetDumpHeader() const { return "Dump header"; }
    virtual std::string GetDumpRow() const { return "Dump row"; }

    // The stored fields, in declaration order, walked by the saved-game writer and reader and the
    // debug dump. A subclass calls ZorObject::Fields(v) first and then lists its own. The visitor
    // gets a reference, so the reader can set the private id through it.
    template <class V> void Fields(V& v) { v("objID", objID); }

private:
    int64_t objID;
};

} // namespace zorbalo
