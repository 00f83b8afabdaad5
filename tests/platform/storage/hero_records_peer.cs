// Stores and reads the hero's classes with the runtime's own binary formatter, so that the game's reader and writer
// can be checked against it. Each line of the job file is one of
//   write CLASS FILE VALUE...   stores an object with these member values
//   read CLASS FILE             prints the member values of the object stored there, or "error" and why
// A value is 0 or 1 for a flag, a decimal for an integer or an enumeration, the bits of a float as a decimal, and
// text as "x" and its UTF-8 bytes in hex ("null" for none).
using System;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public enum VoiceType { Oriskel, Brevane }
public enum HudType { Oriskel, Tamsk, Brevane }
public enum LanguageType { English, Portuguese }

[Serializable]
public class Settings {
    public float effectsVolume, musicVolume, voiceVolume;
    public VoiceType voiceType;
    public bool ambientOcclusion, motionBlur, bloom, colorGrading;
    public HudType hudType;
    public LanguageType languageType;
    public bool vibration, invertFlightControl;
}

[Serializable]
public class SaveData {
    public int score, totalRings, lives, totalRedStars, animalsFree, checkpoints, levelsCleared;
    public string achievements = "";
}

[Serializable]
public class Choices {
    public VoiceType first;
    public string note;
    public VoiceType second;
}

public static class Peer {
    static FieldInfo[] Members(Type type) {
        return type.GetFields(BindingFlags.Public | BindingFlags.Instance);
    }

    static object Parse(Type type, string text) {
        if (type == typeof(bool)) return text == "1";
        if (type == typeof(int)) return int.Parse(text);
        if (type == typeof(float)) return BitConverter.ToSingle(BitConverter.GetBytes(uint.Parse(text)), 0);
        if (type.IsEnum) return Enum.ToObject(type, int.Parse(text));
        if (text == "null") return null;
        var bytes = new byte[(text.Length - 1) / 2];
        for (int i = 0; i < bytes.Length; ++i) bytes[i] = Convert.ToByte(text.Substring(1 + 2 * i, 2), 16);
        return Encoding.UTF8.GetString(bytes);
    }

    static string Show(object value) {
        if (value == null) return "null";
        if (value is bool) return (bool)value ? "1" : "0";
        if (value is float) return BitConverter.ToUInt32(BitConverter.GetBytes((float)value), 0).ToString();
        if (value is string) return "x" + BitConverter.ToString(Encoding.UTF8.GetBytes((string)value)).Replace("-", "").ToLowerInvariant();
        return Convert.ToInt32(value).ToString();
    }

    public static void Main(string[] arguments) {
        var formatter = new BinaryFormatter();
        foreach (var line in File.ReadAllLines(arguments[0])) {
            var words = line.Split(' ');
            var type = Type.GetType(words[1], true);
            if (words[0] == "write") {
                var record = Activator.CreateInstance(type);
                var members = Members(type);
                for (int i = 0; i < members.Length; ++i) members[i].SetValue(record, Parse(members[i].FieldType, words[3 + i]));
                using (var file = File.Create(words[2])) formatter.Serialize(file, record);
                continue;
            }
            try {
                object record;
                using (var file = File.OpenRead(words[2])) record = formatter.Deserialize(file);
                if (record.GetType() != type) throw new InvalidDataException(record.GetType().Name);
                var shown = new StringBuilder(record.GetType().Name);
                foreach (var member in Members(record.GetType())) shown.Append(' ').Append(Show(member.GetValue(record)));
                Console.WriteLine(shown);
            } catch (Exception error) {
                Console.WriteLine("error " + error.GetType().Name + " " + error.Message);
            }
        }
    }
}
