// A bag that lives in a file which several processes use at once. Each keeps its own copy in memory and writes only
// what it changed, value by value, so that one process's save does not undo another's.
#pragma once

#include <sharekit/data_bag.h>
#include <sharekit/named_mutex.h>

#include <functional>

namespace host {

class BagStore {
 public:
  explicit BagStore(CZvStringW path);

  // The live bag, brought up to date with the file. Changes that are not yet saved stay.
  DataBag Read();

  // Applies the change to the up-to-date bag and writes it, with no other process in between. What could not be written
  // stays in memory for the next try, and the log says why. A bag larger than any reader takes is not written.
  bool Save(const std::function<void(const DataBag&)>& change = {});

 private:
  // Each says why it failed; empty when it did not.
  CZvStringW TakeInFile();
  CZvStringW WriteChanges();

  CZvStringW m_path;
  NamedMutex m_mutex;
  DataBag m_live = DataBag::Create();
  DataBag m_stored = DataBag::Create();  // The file as it was last seen: what tells our changes from the others'.
};

}  // namespace host
