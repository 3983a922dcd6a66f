// STAND-IN stadium: seats kept in whole blocks (see Stadium.h).
#include "model/Stadium.h"

#include "world/DataManager.h"

namespace zorbalo {

Stadium::Stadium() : ZorObject(false) {}

void Stadium::SetNumberSeats(int n) {
    numberSeats = n;
    CheckValidNumberSeats();
}

void Stadium::CheckValidNumberSeats() {
    constexpr int block = DataManager::STADIUM_SEATS_BLOCK_SIZE;
    int seats = numberSeats / block * block;
    if (seats < block) seats = block;
    if (seats > DataManager::STADIUM_MAX_NUMBER_SEATS) seats = DataManager::STADIUM_MAX_NUMBER_SEATS;
    numberSeats = seats;
}

} // namespace zorbalo
