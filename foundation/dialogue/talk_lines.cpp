/*
 * Keeps the dialogue's text in one constant table and picks a row by stored language name first,
 * device language second and English last. The rows live as long as the program, so the references
 * handed out and the string views inside them stay valid.
 */
#include "foundation/dialogue/talk_lines.h"

namespace {

// The dialogue's lines as the game ships them.
constexpr std::array<TalkLines, 12> kTable{{
    {"English",
     TalkDevice::Other,
     0,
     {"Chef, we have a very important customer. He wants French fries now.",
      "The kitchen is empty now. I'm going to have some ingredients to cook."}},
    {"Spanish",
     TalkDevice::Spanish,
     0,
     {"Chef, tenemos un cliente muy importante. Ahora quiere patatas fritas.",
      "La cocina está vacía ahora. Voy a tener algunos ingredientes para cocinar."}},
    {"Portuguese",
     TalkDevice::Portuguese,
     0,
     {"Chef, temos um cliente muito importante. Ele quer batatas fritas agora.",
      "A cozinha está vazia agora. Eu vou ter alguns ingredientes para cozinhar."}},
    {"Arabic",
     TalkDevice::Arabic,
     0,
     {"الشيف، لدينا عميل مهم جدا. يريد البطاطا المقلية الآن.",
      "المطبخ فارغ الآن. أنا ذاهب إلى بعض المكونات لطهي الطعام."}},
    {"French",
     TalkDevice::French,
     0,
     {"Chef, nous avons un client très important. Il veut des frites maintenant.",
      "La cuisine est vide maintenant. Je vais avoir quelques ingrédients pour cuisiner."}},
    {"Japanese",
     TalkDevice::Japanese,
     0,
     {"シェフ、私たちは非常に重要な顧客を持っています。 彼は今、フレンチフライが欲しい。",
      "キッチンは今空です。 私は調理するためのいくつかの材料を持っているつもりです。"}},
    {"German",
     TalkDevice::German,
     0,
     {"Chef, wir haben einen sehr wichtigen Kunden. Er will jetzt Pommes frites",
      "Die Küche ist jetzt leer. Ich werde einige Zutaten zum Kochen haben."}},
    {"Korean",
     TalkDevice::Korean,
     0,
     {"주방장, 우린 아주 중요한 고객이있어. 그는 이제 감자 튀김을 원해.",
      "주방은 이제 비어 있습니다. 나는 요리 할 재료가있을거야."}},
    {"Chinese",
     TalkDevice::ChineseTraditional,
     2,
     {"廚師，我們有一個非常重要的客戶。 他現在想要炸薯條。", "廚房現在是空的。 我準備一些食材做飯。"}},
    // No device language selects the Hindi lines: only the stored name does.
    {"Indian",
     TalkDevice::Other,
     1,
     {"महाराज, हमारे पास एक बहुत ही महत्वपूर्ण ग्राहक है वह अब फ्रेंच फ्राइज़ चाहता है",
      "रसोई अब खाली है मैं खाना पकाने के लिए कुछ तत्वों वाला हूँ"}},
    {"Russian",
     TalkDevice::Russian,
     0,
     {"Шеф-повар, у нас очень важный клиент. Теперь он хочет картошку фри.",
      "Кухня сейчас пуста. Я собираюсь приготовить некоторые ингредиенты."}},
    {"Italian",
     TalkDevice::Italian,
     0,
     {"Chef, abbiamo un cliente molto importante. Vuole le patatine fritte adesso.",
      "La cucina è vuota adesso. Ho intenzione di cucinare alcuni ingredienti."}},
}};

}  // namespace

// Row order matters to users of this table, because ChooseTalkLines takes row 0 as its fallback
// without looking at the name.
const std::array<TalkLines, 12>& TalkTable() {
    return kTable;
}

// A stored name wins over the device: "French" on a German device gives the French row. The
// comparison is exact, so "french" matches nothing and the device decides.
const TalkLines& ChooseTalkLines(std::string_view storedName, TalkDevice device) {
    for (const TalkLines& row : kTable)
        if (row.storedName == storedName) return row;
    // Both the English and the Indian row carry Other. Answering here gives an unlisted device
    // language English without relying on which of those two rows a search would meet first.
    if (device == TalkDevice::Other) return kTable[0];
    for (const TalkLines& row : kTable)
        if (row.device == device) return row;
    // Each TalkDevice value has a row at present, so this answers for a value added to the enum
    // before its lines are added to the table.
    return kTable[0];
}
