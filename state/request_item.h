#pragma once
// One friend-request slot as the record owner keeps it. The request screens
// build on this record.

class RequestItem {
 public:
  struct Data {
    int mstId = 0;   // the requested item
    int index = 0;   // slot number, 0 to 3
    float time = 0;  // seconds left
    bool change = false;

    Data() = default;
    Data(int mstId, int index, float time) : mstId(mstId), index(index), time(time) {}
    // The record with `change` set and `minusTime` taken off the clock
    // (never below 0).
    Data Change(float minusTime) const {
      Data d = *this;
      d.change = true;
      d.time = time - minusTime > 0 ? time - minusTime : 0;
      return d;
    }
  };
};
