/*
 * Passes a record's document to `DBMgr`, so the `Record` template needs no include of it.
 */
#include "playerdata/records/Record.h"

#include "playerdata/cloud/DBMgr.h"

namespace twinpath::DBStruct {

void WriteDocument(std::string_view collection, const Json& document) {
  DBMgr::I().WriteDoc(collection, document);
}

}  // namespace twinpath::DBStruct
